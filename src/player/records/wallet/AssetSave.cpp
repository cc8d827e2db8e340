/*
 * Manages the card collection: fragments, unlocking, the deck and random draws. The collection
 * finds a card by id and lets the card change itself, then queues an event for a gain or a use.
 * The deck has no list of its own; it follows from the `war` slot of each card, so free slots are
 * worked out by searching the cards. `LoadDefault` depends on this, as it fills the slots one card
 * at a time.
 */
#include "player/records/wallet/AssetSave.h"

#include "data/Database.h"
#include "engine/core/Quote.h"
#include "engine/core/Random.h"
#include "framework/core/GameCore.h"
#include "framework/events/EconomyEvents.h"
#include "player/records/KeyedList.h"
#include "player/records/wallet/Amounts.h"

#include <array>

namespace {

using FragmentLimits = std::numeric_limits<std::int64_t>;

/// By position in the collection: the chapter whose announcement opens that card.
constexpr std::array StarterChapters{0, 0, 1, 2};

// The pointer leads into `troops`, so it must not be kept across a change to the size of that
// vector.
CardSave* FindOrLog(AssetSave& collection, std::string_view id) {
    CardSave* card = collection.GetTroop(id);
    if (!card) {
        Engine::Log::Error("The collection has no card {}", Engine::Quote(id));
    }
    return card;
}

// A card without a row in the ally table matches no rarity, so a draw by rarity leaves it out.
bool HasRarity(const CardSave& card, Rarity rarity) {
    const AllyData* ally = Database::S()->Ally().GetData(card.id);
    if (!ally) {
        Engine::Log::Error("The ally table has no row for the card {}", Engine::Quote(card.id));
    }
    return ally && ally->rarity == static_cast<int>(rarity);
}

// The list must not be empty; `GetRandomId` checks that before both of its calls.
std::string PickOne(const std::vector<std::string>& ids) {
    return ids[Engine::Random::Get().Range(0, static_cast<int>(ids.size()))];
}

} // namespace

void CardSave::Add(int amount) {
    if (Amounts::CanAdd(amount)) {
        // Lowering the value first keeps the sum from overflowing: at the maximum, adding 5 gives
        // max - 5 + 5, which is the maximum again.
        value = std::min(value, FragmentLimits::max() - amount) + amount;
    }
}

void CardSave::Subtract(int amount) {
    if (Amounts::CanSubtract(amount)) {
        // The same guard at the lower end. There is no stop at 0: 2 less 5 gives -3.
        value = std::max(value, FragmentLimits::min() + amount) - amount;
    }
}

// Everything but the id and the fragments returns to its default: locked, level 1, outside the
// deck and not new.
void CardSave::Clear() {
    *this = {.id = id, .value = value};
}

void CardSave::NewUnlock(int slot) {
    if (!isLock) {
        return;
    }
    // Replaces what was there, so a locked card that held 7 fragments has 1 afterwards.
    value = 1;
    isNew = true;
    isLock = false;
    war = slot;
    // No scene runs while a tool resets the default asset.
    if (GameCore::Self()) {
        // The sender is null here, whereas `AssetSave::AddAmount` passes the collection.
        GameCore::Event().Fire(nullptr, GainUnitCardEventArgs::Create(id, 1));
    }
}

CardSave* AssetSave::GetTroop(std::string_view id) {
    return KeyedList::Find(troops, &CardSave::id, id);
}

bool AssetSave::HasCurrencyType(std::string_view id) const {
    return KeyedList::Find(troops, &CardSave::id, id) != nullptr;
}

void AssetSave::AddAmount(std::string_view id, int amount) {
    if (CardSave* card = FindOrLog(*this, id)) {
        card->Add(amount);
        // Zero is a valid amount that changes nothing, and a negative one was refused by `Add`;
        // neither may announce a gain.
        if (amount > 0) {
            GameCore::Event().Fire(this, GainUnitCardEventArgs::Create(card->id, amount));
        }
    }
}

void AssetSave::SubtractAmount(std::string_view id, int amount) {
    if (CardSave* card = FindOrLog(*this, id)) {
        card->Subtract(amount);
        if (amount > 0) {
            GameCore::Event().Fire(this, ConsumeUnitCardEventArgs::Create(card->id, amount));
        }
    }
}

void AssetSave::SetAmount(std::string_view id, int amount) {
    if (CardSave* card = FindOrLog(*this, id)) {
        // Takes the amount as it is, negative or not, and queues no event.
        card->SetAmount(amount);
    }
}

bool AssetSave::HasEnough(std::string_view id, int amount) {
    const CardSave* card = FindOrLog(*this, id);
    return card && card->value >= amount;
}

std::vector<int> AssetSave::GetPositions() const {
    std::vector<int> slots;
    for (int slot = 0; slot < DeckSize; ++slot) {
        // With cards in slots 0 and 2, the free ones are 1 and 3.
        if (!KeyedList::Find(troops, &CardSave::war, slot)) {
            slots.push_back(slot);
        }
    }
    return slots;
}

int AssetSave::GetPosition() const {
    const std::vector<int> slots = GetPositions();
    return slots.empty() ? CardSave::NoSlot : slots.front();
}

std::vector<CardSave*> AssetSave::GetTroopWar() {
    std::vector<CardSave*> deck;
    for (CardSave& card : troops) {
        if (card.war != CardSave::NoSlot) {
            deck.push_back(&card);
        }
    }
    return deck;
}

std::vector<CardSave*> AssetSave::GetStarterCards(int chapterId) {
    std::vector<CardSave*> cards;
    for (std::size_t position = 0; position < StarterChapters.size(); ++position) {
        // Chapter 0 matches positions 0 and 1, chapter 1 position 2 and chapter 2 position 3.
        if (StarterChapters[position] != chapterId) {
            continue;
        }
        // Has to come before the subscript: a collection of one card fails for chapter 0 at
        // position 1.
        if (position >= troops.size()) {
            Engine::Fail("chapter {} opens card {}, but the collection has only {}", chapterId, position,
                         troops.size());
        }
        cards.push_back(&troops[position]);
    }
    return cards;
}

std::optional<std::string> AssetSave::GetRandomId(std::optional<Rarity> rarity, bool isNew, bool isNewNew0,
                                                  bool isOldOld0) const {
    std::vector<std::string> wanted;
    std::vector<std::string> others;
    for (const CardSave& card : troops) {
        // `wanted` takes the locked cards if `isNew` and the owned ones otherwise; `others` takes
        // the rest.
        if (!rarity || HasRarity(card, *rarity)) {
            (card.isLock == isNew ? wanted : others).push_back(card.id);
        }
    }
    if (wanted.empty() && others.empty()) {
        Engine::Log::Info("Null: {} / {}", rarity ? static_cast<int>(*rarity) : -1, isNew ? "True" : "False");
        return std::nullopt;
    }
    if (wanted.empty()) {
        Engine::Log::Info("{}", isNew ? "New => New = 0" : "Old => Old = 0");
        // Here `others` is not empty, and holds only the other kind: owned cards if `isNew`, which
        // need `isNewNew0`, or else locked ones, which need `isOldOld0`.
        return (isNew ? isNewNew0 : isOldOld0) ? std::optional(PickOne(others)) : std::nullopt;
    }
    return isNew || isNewNew0 ? std::optional(PickOne(wanted)) : std::nullopt;
}

void AssetSave::LoadDefault() {
    // Clearing comes first, because it frees the deck slots and because `NewUnlock` skips a card
    // that is not locked.
    std::ranges::for_each(troops, &CardSave::Clear);
    for (CardSave* card : GetStarterCards(0)) {
        // The slot is looked up afresh for each card, so the first gets 0 and the second 1.
        card->NewUnlock(GetPosition());
    }
}
