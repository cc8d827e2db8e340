#pragma once

#include "playtest/bot/Deck.h"
#include "playtest/bot/Sight.h"

namespace Playtest {

/// Works the Manage tab: upgrades the deck's cards while the gold lasts, cheapest first, and puts better cards in.
class CardChores {
public:
    /// One step, which may be to wait for a celebration. False when there is nothing left to do and no panel open.
    bool Act(const Sight& sight);

private:
    bool AnswerDetail(const Sight& sight);
    bool PressCard(const Sight& sight, std::string_view id) const;
    bool PressSlot(const Sight& sight, int slot) const;

    std::optional<std::string> m_Upgrading;
    std::optional<Deck::Change> m_Change;
};

} // namespace Playtest
