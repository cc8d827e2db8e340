/*
 * Reads a reward's multiplier from the General table once, at construction, and applies it to the
 * claim text and to loot lists.
 */
#include "ui/menu/rewards/AdBonus.h"

#include "data/Database.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"

AdBonus::AdBonus(std::string_view setting) : m_Times(Database::S()->General().Int(setting)) {}

std::string AdBonus::ClaimText() const {
    return Engine::Format("{0} x{1}", Engine::Translate("General/Claim"), m_Times);
}

LootList AdBonus::Multiply(const LootList& loots) const {
    LootList multiplied;
    // For 2 times, the loots A and B become A, B, A, B; 0 or less gives an empty list.
    for (int time = 0; time < m_Times; ++time) {
        multiplied.insert(multiplied.end(), loots.begin(), loots.end());
    }
    return multiplied;
}
