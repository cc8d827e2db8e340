#pragma once

#include "engine/core/Lifetime.h"
#include "framework/types/Rarity.h"
#include "player/records/ISave.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One unit's card.
struct CardSave {
    /// The `war` of a card outside the deck.
    static constexpr int NoSlot = -1;

    void SetAmount(int amount) { value = amount; }

    /// Both refuse a negative amount with an error in the log. Fragments can go below 0.
    void Add(int amount);
    void Subtract(int amount);

    /// Locks the card again, but leaves its fragments.
    void Clear();

    /// Makes a locked card owned and new, with exactly one fragment, in that deck slot, and queues
    /// `GainUnitCardEventArgs`. An owned card stays as it is.
    void NewUnlock(int slot);

    /// The unit's key in the ally table.
    std::string id;

    /// Fragments.
    std::int64_t value = 0;

    bool isLock = true;
    int level = 1;

    /// The deck slot.
    int war = NoSlot;

    /// Until the player has looked at the card.
    bool isNew = false;
};
BOOST_DESCRIBE_STRUCT(CardSave, (), (id, value, isLock, level, war, isNew))

/// The card collection. Asked to change or to check an unknown card, it logs an error and changes nothing.
struct AssetSave : ISave, Engine::Tracked {
    static constexpr int DeckSize = 4;

    /// Null for an unknown card.
    CardSave* GetTroop(std::string_view id);
    bool HasCurrencyType(std::string_view id) const;

    /// A positive amount queues `GainUnitCardEventArgs` or `ConsumeUnitCardEventArgs`.
    void AddAmount(std::string_view id, int amount);
    void SubtractAmount(std::string_view id, int amount);

    void SetAmount(std::string_view id, int amount);
    bool HasEnough(std::string_view id, int amount);

    /// The free deck slots, ascending.
    std::vector<int> GetPositions() const;

    /// The first free slot, or `CardSave::NoSlot`.
    int GetPosition() const;

    /// The deck, in the collection's order and not the slots'.
    std::vector<CardSave*> GetTroopWar();

    /// The cards that announcing a chapter opens: two for chapter 0, one each for 1 and 2, and none after that.
    std::vector<CardSave*> GetStarterCards(int chapterId);

    /// A random card of that rarity, or of any: a locked one if `isNew`, else an owned one, and one of the other kind
    /// where there is no such. An owned card is drawn only with `isNewNew0`, and a locked one in place of an owned one
    /// only with `isOldOld0`.
    std::optional<std::string> GetRandomId(std::optional<Rarity> rarity, bool isNew, bool isNewNew0,
                                           bool isOldOld0) const;

    /// A new player's collection: the first two cards are in the deck, and the rest is locked.
    void LoadDefault();

    std::vector<CardSave> troops;
};
BOOST_DESCRIBE_STRUCT(AssetSave, (), (troops))
