#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// Watches the tutorial's hand, and does as it does: a tap where it rests, a drag along its slide. False when there is
/// no hand.
bool FollowHand(Driver& game);

} // namespace Playtest
