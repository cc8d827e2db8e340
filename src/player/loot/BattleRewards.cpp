// The part of `RewardEGData` that needs the player: its rules turned into granted loot.

#include "data/Database.h"
#include "engine/core/Quote.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "framework/core/GameCore.h"
#include "framework/text/StringExtension.h"
#include "player/loot/LootMgr.h"
#include "player/save/GameData.h"

namespace {

/// The fields of one rule. Asking for one that is missing or does not fit is an `Error`.
class Rule {
public:
    explicit Rule(std::string_view text) : m_Fields(StringExtension::Split(text, ',')) {}

    const std::string& Text(std::size_t index) const {
        if (index >= m_Fields.size()) {
            Engine::Fail("it has too few fields");
        }
        return m_Fields[index];
    }

    // `least` is inclusive. Text(index) runs first, so a missing field is reported as such and not
    // as a bad number.
    int Number(std::size_t index, int least) const {
        const std::optional<int> number = Engine::ParseInt(Text(index));
        if (!number || *number < least) {
            Engine::Fail("{} is no number from {} up", Engine::Quote(Text(index)), least);
        }
        return *number;
    }

private:
    std::vector<std::string> m_Fields;
};

// The fields are the waves per payout, the currency, and the least and most of one payout. The
// amount is drawn once and then multiplied: with 10 waves per payout, wave 25 makes 2 payouts, and
// a draw of 30 gives 60.
std::optional<LootParams> GetLootByCurrency(const Rule& rule, int curWave) {
    // The lower bound of 1 keeps the division from meeting a zero.
    const int payouts = curWave / rule.Number(0, 1);
    const int least = rule.Number(2, 0);
    // The previous field is the lower bound here, so a rule whose range is reversed fails instead
    // of reaching the random draw.
    const int most = rule.Number(3, least);
    const int payout = Engine::Random::Get().Range(least - 1, most) + 1;
    // Multiplied as double, since the product of two ints may not fit into an int.
    const int amount = Engine::Truncate(static_cast<double>(payout) * payouts);
    // Also the way out before the first payout is due, when `payouts` is 0.
    if (amount <= 0) {
        return std::nullopt;
    }
    return LootParams(LootType::Currency, {rule.Text(1), std::to_string(amount)});
}

// The fields are the number of copies and the chance in percent. No card is an ordinary result and
// stays silent, whereas an id that the ally table lacks is an error.
std::optional<LootParams> GetLootByUnitCard(const Rule& rule, Rarity rarity) {
    const int count = rule.Number(0, 0);
    const float chance = static_cast<float>(rule.Number(1, 0)) / 100.0f;
    // A field of 25 makes the chance 0.25, and a draw above that gives nothing.
    if (Engine::Random::Get().Value() > chance) {
        return std::nullopt;
    }
    const std::optional<std::string> id =
        GameData::S()->Asset.GetRandomId(rarity, /*isNew=*/false, /*isNewNew0=*/true, /*isOldOld0=*/false);
    if (!id || count == 0) {
        return std::nullopt;
    }
    const AllyData* ally = Database::S()->Ally().GetData(*id);
    if (!ally) {
        Engine::Fail("the card {} is of no ally", Engine::Quote(*id));
    }
    // The rarity comes from the ally's own row, not from the argument that chose the card.
    return LootParams(LootType::UnitCard,
                      {*id, std::to_string(count), Engine::ToText(static_cast<Rarity>(ally->rarity))});
}

} // namespace

// Collects the descriptions of the currency rules, then those of the card rules, and grants them
// in one call. The loot that it returns is therefore already in the player's records and must not
// be granted again.
LootList RewardEGData::GetRewards(int curWave) const {
    std::vector<LootParams> descriptions;
    const auto apply = [&](const std::string& rule, auto getLoot, auto argument) {
        // Parsing happens inside the try, so a malformed rule is logged and skipped while the
        // others still pay.
        try {
            if (std::optional<LootParams> description = getLoot(Rule(rule), argument)) {
                descriptions.push_back(std::move(*description));
            }
        } catch (const Engine::Error& error) {
            Engine::Log::Error("the reward rule {} of chapter {} gives nothing: {}", Engine::Quote(rule), ChapterID,
                               error.what());
        }
    };
    for (const std::string& rule : Currency) {
        apply(rule, GetLootByCurrency, curWave);
    }
    for (std::size_t position = 0; position < UnitCard.size(); ++position) {
        // The position of a card rule is the rarity that it draws from, so reordering the list
        // changes what each rule gives.
        apply(UnitCard[position], GetLootByUnitCard, static_cast<Rarity>(position));
    }
    return GameCore::Loot().Grant(descriptions);
}
