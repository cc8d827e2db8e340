/*
 * Looks up what raising a card costs, in two price lists chosen by rarity, and decides whether
 * that upgrade can be had.
 */
#include "data/settings/UpgradeCost.h"

#include "data/settings/ConfigKey.h"
#include "data/settings/GeneralTable.h"
#include "engine/core/Error.h"

#include <algorithm>

namespace {

std::vector<int> PricesOf(const GeneralTable& general, std::string_view setting, int rarity) {
    // Rarity 2 reads "CardToUpgrade2" and "GoldToUpgrade2".
    const std::string key = fmt::format("{}{}", setting, rarity);
    std::vector<int> prices = general.IntArray(key).value_or(std::vector<int>());
    if (prices.empty()) {
        Engine::Fail(R"(the setting "{}" lists no price)", key);
    }
    return prices;
}

// Level 1 is at index 0. Of five prices, level 0 gets the first and level 9 the fifth. The list
// must not be empty, which `PricesOf` ensures.
int NearestPrice(const std::vector<int>& prices, int level) {
    return prices[std::clamp(level, 1, static_cast<int>(prices.size())) - 1];
}

} // namespace

UpgradeCost UpgradeCost::Of(const GeneralTable& general, int rarity, int level) {
    const std::vector<int> fragments = PricesOf(general, ConfigKey::CardToUpgrade, rarity);
    const std::vector<int> gold = PricesOf(general, ConfigKey::GoldToUpgrade, rarity);
    // With 10 fragment prices and 9 of gold, level 9 is the last on offer.
    return {.fragments = NearestPrice(fragments, level),
            .gold = NearestPrice(gold, level),
            .isOffered = level >= 1 && level < std::ssize(fragments) && level <= std::ssize(gold)};
}
