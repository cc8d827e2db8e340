/*
 * Works out which rectangle of the world a camera shows on which rectangle of the screen. Cameras
 * put themselves on ScenePass's list when enabled and leave it when disabled; Main searches that
 * list, and ViewOf falls back on a fixed view when it finds none. A view is computed anew on each
 * call, so it follows the object's position and the screen's size.
 */
#include "engine/render/Camera.h"

#include "engine/render/ScenePass.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

CameraView MakeView(Vec2 center, float orthographicSize, bool keepWidth, const Rect& viewport) {
    const Vec2 screenSize = Screen::Get().Size();
    const Rect screen{viewport.min * screenSize, viewport.max * screenSize};
    // An empty viewport or window has no aspect of its own and would lead to a division by zero.
    const float aspect = screen.IsEmpty() ? Camera::ReferenceAspect : screen.Size().x / screen.Size().y;
    // At aspect 0.5 and size 9.6 the stretch is 1.125, so the height grows from 19.2 to 21.6 and
    // the width stays 10.8, as at 9:16.
    const float stretch = keepWidth ? std::max(1.0f, Camera::ReferenceAspect / aspect) : 1.0f;
    const float height = 2.0f * orthographicSize * stretch;
    return {Rect::FromCenter(center, {height * aspect, height}), screen};
}

void CheckSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0.0f) || std::isinf(size)) {
        Fail("a camera's orthographic size must be above 0, not {}", size);
    }
}

} // namespace

Affine CameraView::WorldToScreen() const {
    const Vec2 scale = screen.Size() / world.Size();
    return Affine::From(screen.Center() - world.Center() * scale, 0.0f, scale);
}

void Camera::Describe(Schema<Camera>& schema) {
    schema.Extends<Component>();
    schema.Field("orthographicSize", &Camera::m_OrthographicSize);
    schema.Field("keepWidth", &Camera::m_KeepWidth);
    schema.Field("main", &Camera::m_Main);
    schema.Field("viewport", &Camera::m_Viewport);
    schema.Field("depth", &Camera::m_Depth);
    schema.Field("background", &Camera::m_Background);
    schema.Field("cullingMask", &Camera::m_CullingMask);
}

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = ScenePass::Get().m_Cameras;
    const auto main = std::ranges::find_if(cameras, &Camera::IsMain);
    return main != cameras.end() ? *main : nullptr;
}

CameraView Camera::ViewOf(const Camera* camera) {
    const Camera* chosen = camera ? camera : Main();
    return chosen ? chosen->View() : MakeView(Vec2(0.0f), ReferenceSize, true, {Vec2(0.0f), Vec2(1.0f)});
}

CameraView Camera::View() const {
    return MakeView(GetObject().Position(), m_OrthographicSize, m_KeepWidth, m_Viewport);
}

void Camera::SetOrthographicSize(float size) {
    CheckSize(size);
    m_OrthographicSize = size;
}

void Camera::OnEnable() {
    ScenePass::Get().m_Cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(ScenePass::Get().m_Cameras, this);
}

// Described fields point straight at the members, past the check in SetOrthographicSize.
void Camera::OnValidate() const {
    CheckSize(m_OrthographicSize);
}

} // namespace Engine
