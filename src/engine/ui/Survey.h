#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

#include <functional>

/// What the player can see and touch at this moment, for tools and tests. None of it is for the frame loop.
namespace Engine {

struct ReachableButton {
    Button* button = nullptr;

    /// A whole window pixel, as `Pointer` takes it, at which a tap clicks the button: its middle unless that is hidden.
    Vec2 windowPixel{0.0f};
};

/// The buttons that accept clicks and are not wholly covered, clipped away or off screen, in drawing order. Looking
/// for a point to tap is the slow part, so `wanted` may pass over the buttons that the caller has no use for.
std::vector<ReachableButton> ReachableButtons(const std::function<bool(const Button&)>& wanted = {});

/// The graphics that are not transparent, collapsed, clipped away or off screen, in drawing order. Being covered by
/// another makes no difference.
std::vector<Graphic*> VisibleGraphics();

} // namespace Engine
