#pragma once

#include <optional>
#include <span>
#include <string>

struct CardSave;

namespace Playtest::Deck {

/// What the bot thinks a card is worth in battle: one rarity is worth four levels.
float Worth(const CardSave& card);

/// The deck card whose next level is cheapest in gold, if the player can pay for it now.
std::optional<std::string> NextUpgrade(std::span<const CardSave> cards);

struct Change {
    /// The owned card that goes in.
    std::string id;

    /// The slot it takes; `CardSave::NoSlot` for the first empty one.
    int slot = -1;
};

/// The best owned card outside the deck, into an empty slot or in place of the deck's weakest card if it is better.
std::optional<Change> NextChange(std::span<const CardSave> cards);

} // namespace Playtest::Deck
