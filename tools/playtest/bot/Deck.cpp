/*
 * Ranks the saved cards and answers which one to upgrade and which one to put into the deck; it
 * reads the save and changes nothing. Both answers tell cards apart by lock and slot: an unlocked
 * card with a slot is in the deck, an unlocked one without is spare. Costs and worth start from
 * the rarity in the database, so a card without a unit there ends in an error.
 */
#include "playtest/bot/Deck.h"

#include "data/Database.h"
#include "data/settings/UpgradeCost.h"
#include "player/save/GameData.h"

#include <algorithm>

namespace Playtest::Deck {
namespace {

constexpr float LevelsPerRarity = 4.0f;

int RarityOf(const CardSave& card) {
    const AllyData* ally = Database::S()->Ally().GetData(card.id);
    if (!ally) {
        Engine::Fail(R"(the card "{}" has no unit)", card.id);
    }
    return ally->rarity;
}

UpgradeCost NextCost(const CardSave& card) {
    return UpgradeCost::Of(Database::S()->General(), RarityOf(card), card.level);
}

bool IsOwned(const CardSave& card) {
    return !card.isLock;
}

bool IsInDeck(const CardSave& card) {
    return IsOwned(card) && card.war != CardSave::NoSlot;
}

} // namespace

// A card of rarity 2 at level 5 is worth 2 + 4 / 4 = 3, the same as one of rarity 3 at level 1.
float Worth(const CardSave& card) {
    return static_cast<float>(RarityOf(card)) + static_cast<float>(card.level - 1) / LevelsPerRarity;
}

std::optional<std::string> NextUpgrade(std::span<const CardSave> cards) {
    const CurrencySave* wallet = GameData::S()->CurrencyBag.GetCurrency(CurrencyType::Gold);
    const int gold = wallet ? wallet->AmountInt() : 0;
    const CardSave* cheapest = nullptr;
    for (const CardSave& card : cards) {
        const UpgradeCost cost = NextCost(card);
        const bool canPay = cost.isOffered && card.value >= cost.fragments && gold >= cost.gold;
        // The strict comparison keeps the earlier card when two cost the same gold.
        if (IsInDeck(card) && canPay && (!cheapest || cost.gold < NextCost(*cheapest).gold)) {
            cheapest = &card;
        }
    }
    return cheapest ? std::optional(cheapest->id) : std::nullopt;
}

std::optional<Change> NextChange(std::span<const CardSave> cards) {
    const auto byWorth = [](const CardSave* card) { return Worth(*card); };
    std::vector<const CardSave*> deck;
    std::vector<const CardSave*> spare;
    for (const CardSave& card : cards) {
        if (IsOwned(card)) {
            (IsInDeck(card) ? deck : spare).push_back(&card);
        }
    }
    if (spare.empty()) {
        return std::nullopt;
    }
    const CardSave& best = **std::ranges::max_element(spare, {}, byWorth);
    if (std::ssize(deck) < AssetSave::DeckSize) {
        return Change{best.id, CardSave::NoSlot};
    }
    const CardSave& weakest = **std::ranges::min_element(deck, {}, byWorth);
    // A tie changes nothing; otherwise two equal cards could take turns in the slot forever.
    if (Worth(best) > Worth(weakest)) {
        return Change{best.id, weakest.war};
    }
    return std::nullopt;
}

} // namespace Playtest::Deck
