#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <optional>

namespace Engine {

/// What a widget inherits from the groups, buttons and clips on its object and above it.
struct Look {
    bool Clips(Vec2 worldPoint) const { return clip && !clip->Contains(worldPoint); }

    Color tint;
    bool isGrey = false;
    bool takesTouches = true;

    /// In the world. Nothing outside it is seen or touched.
    std::optional<Rect> clip;
};

/// A component that changes the look of its object and of all below it, while it is enabled.
class ILookModifier {
public:
    virtual void Modify(Look& look) const = 0;

protected:
    ~ILookModifier() = default;
};

} // namespace Engine
