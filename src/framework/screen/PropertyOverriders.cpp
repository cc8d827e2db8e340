/*
 * Turns the safe area from pixels into fractions of the screen, and gives them to a canvas as its
 * anchors or to a camera as its viewport. Both ways lead through `SafeFractions`. The update
 * methods are const because they change the canvas or camera, not the overrider's own settings.
 */
#include "framework/screen/PropertyOverriders.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

using Engine::Rect;
using Engine::Vec2;

namespace Core {
namespace {

// The offset is taken off first, while everything is still in pixels. On a screen of 1000 by 2000,
// a safe area from (0, 100) to (1000, 1900) gives (0, 0.05) to (1, 0.95).
Rect SafeFractions(const Engine::Insets& offset = {}) {
    const Engine::Screen& screen = Engine::Screen::Get();
    const Rect safe = offset.Shrink(screen.SafeArea());
    return {safe.min / screen.Size(), safe.max / screen.Size()};
}

} // namespace

void CanvasPropertyOverrider::Describe(Engine::Schema<CanvasPropertyOverrider>& schema) {
    schema.Field("isSafeCanvas", &CanvasPropertyOverrider::m_IsSafeCanvas);
    schema.Field("additionalSortingOrder", &CanvasPropertyOverrider::m_AdditionalSortingOrder);
}

void CanvasPropertyOverrider::OnValidate() const {
    RequireComponent<Engine::Canvas>();
}

void CanvasPropertyOverrider::UpdateCanvasProperty(int rootSortingOrder, const Engine::Insets& offset) const {
    if (m_IsSafeCanvas) {
        const Rect safe = SafeFractions(offset);
        Engine::Widget::Of(GetObject()).SetAnchor({safe.min, safe.max});
    }
    // Adding as doubles keeps two large orders from overflowing an `int` before the sum is brought
    // back to one.
    RequireComponent<Engine::Canvas>().SetSortingOrder(
        Engine::Truncate(static_cast<double>(rootSortingOrder) + m_AdditionalSortingOrder));
}

void CameraPropertyOverrider::Describe(Engine::Schema<CameraPropertyOverrider>& schema) {
    schema.Field("isSafeAreaCamera", &CameraPropertyOverrider::m_IsSafeAreaCamera);
    schema.Field("useFullSize", &CameraPropertyOverrider::m_UseFullSize);
    schema.Field("myCamera", &CameraPropertyOverrider::m_MyCamera);
}

// A camera that is not fitted to the safe area gets `RectSize` itself: the whole screen, or its
// own viewport unchanged.
void CameraPropertyOverrider::UpdateCameraProperty() const {
    MyCamera().SetViewport(m_IsSafeAreaCamera ? SafeSize() : RectSize());
}

Rect CameraPropertyOverrider::RectSize() const {
    return m_UseFullSize ? Rect{Vec2(0.0f), Vec2(1.0f)} : MyCamera().Viewport();
}

Rect CameraPropertyOverrider::SafeSize() const {
    const Rect base = RectSize();
    const Rect safe = SafeFractions();
    return Rect::FromSize(safe.min + base.min / safe.Size(), safe.Size() / base.Size());
}

// The choice is made at each call, so a camera on the object is required only while none is
// referenced.
Engine::Camera& CameraPropertyOverrider::MyCamera() const {
    return m_MyCamera ? *m_MyCamera : RequireComponent<Engine::Camera>();
}

} // namespace Core
