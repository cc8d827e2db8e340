#pragma once

#include "player/loot/Loot.h"

#include <string>
#include <string_view>

/// How many times over a reward is paid to a player who watches an advertisement for it.
class AdBonus {
public:
    /// `setting` is the General table's key for that number.
    explicit AdBonus(std::string_view setting);

    int Times() const { return m_Times; }

    /// "Claim x2", in the player's language.
    std::string ClaimText() const;

    /// The whole list, then its repeats.
    LootList Multiply(const LootList& loots) const;

private:
    int m_Times;
};
