/*
 * Joins an `Animated` picture to a component that draws in the world or in the interface.
 * `AnimatedHost` passes enabling, disabling, frames and validation on to the picture, while
 * `InWorld` and `InInterface` supply the drawing and the way from the picture's pixels to the
 * world.
 */
#pragma once

#include "engine/effects/Animated.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Hands the callbacks of a drawing component to the `Animated` picture that it carries.
template <class Base, std::derived_from<Animated> Picture>
class AnimatedHost : public Base, public Picture {
public:
    static void Describe(Schema<AnimatedHost>& schema) {
        schema.template Extends<Base>();
        schema.template Extends<Picture>();
    }

    const Component& AsComponent() const final { return *this; }

private:
    // The base comes first here and last in `OnDisable`, so the picture's part is nested within
    // the base's.
    void OnEnable() final {
        Base::OnEnable();
        Picture::Appear();
    }

    void OnDisable() final {
        Picture::Disappear();
        Base::OnDisable();
    }

    void OnFrame() final { Picture::Tick(Picture::FrameSeconds()); }
    void OnValidate() const final { Picture::Validate(); }
};

template <class Picture>
class InWorld : public AnimatedHost<Renderer, Picture> {
public:
    Affine PixelsToWorld() const final {
        // Shrinks pixels to units before the object's own transform applies: `PixelsPerUnit`
        // pixels make one unit.
        return this->GetObject().WorldTransform() * Affine::From(Vec2(0.0f), 0.0f, Vec2(1.0f / PixelsPerUnit));
    }

    void SetAlpha(float alpha) { this->SetTint(this->Tint().WithAlpha(alpha)); }

    Rect WorldBounds() const final { return PixelsToWorld().Bounds(Picture::PixelBounds()); }

    void Draw(DrawList& list) final {
        // The picture draws in its own pixels, so the list has to be in that space first.
        list.PushTransform(PixelsToWorld());
        Picture::Render(list, this->CurrentPaint());
        list.Pop();
    }
};

/// The picture's origin is the widget's pivot. The widget's size does not scale it.
template <class Picture>
class InInterface : public AnimatedHost<Graphic, Picture> {
public:
    Affine PixelsToWorld() const final { return this->GetObject().WorldTransform(); }

    // Nothing is pushed, as the list is taken to be in the widget's space already, which is the
    // picture's.
    void Draw(DrawList& list, const Rect&, const Paint& paint) final { Picture::Render(list, paint); }
};

} // namespace Engine
