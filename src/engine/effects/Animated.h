#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A moving picture in reference pixels that does not care whether it stands in the world or in the interface.
/// `InWorld` and `InInterface` make components of it; a `Ref` to the picture's own class takes either.
class Animated {
public:
    static void Describe(Schema<Animated>& schema);

    virtual const Component& AsComponent() const = 0;

    /// From the picture's own space.
    virtual Affine PixelsToWorld() const = 0;

    /// In real time it goes on while the game stands still.
    bool IsRealTime() const { return m_IsRealTime; }
    void SetRealTime(bool realTime) { m_IsRealTime = realTime; }

protected:
    virtual ~Animated() = default;

    float FrameSeconds() const;

    /// The component has been enabled, or disabled.
    virtual void Appear() {}
    virtual void Disappear() {}

    virtual void Tick(float seconds) = 0;

    /// The list's current space is the picture's.
    virtual void Render(DrawList& list, const Paint& paint) = 0;

    virtual Rect PixelBounds() const { return {}; }

    /// As `Component::OnValidate`.
    virtual void Validate() const {}

private:
    bool m_IsRealTime = false;
};

} // namespace Engine
