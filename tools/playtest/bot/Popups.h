#pragma once

#include "playtest/bot/Sight.h"

namespace Playtest {

/// Picks an ability, moves on, or declines an advertisement. False when no pop-up has a button for any of that.
bool AnswerPopup(const Sight& sight);

} // namespace Playtest
