/*
 * Looks up the camera rig and its shake component once, in OnInit, and forwards calls to them.
 * Shaking and following are skipped when the component they need was not found, while asking for
 * the view centre fails. A rig that joins the scene after OnInit is not picked up.
 */
#include "framework/camera/ProCameraMgr.h"

#include "engine/render/follow/CameraRig.h"
#include "engine/render/follow/CameraShake.h"
#include "engine/scene/World.h"

namespace Core {

void ProCameraMgr::OnInit() {
    m_Camera = Engine::World::Get().FindFirst<Engine::CameraRig>();
    if (m_Camera) {
        // The shake is optional: a rig without one can still follow targets.
        m_CameraShake = m_Camera->GetComponent<Engine::CameraShake>();
    }
}

Engine::Vec2 ProCameraMgr::CameraViewCenterPosition() const {
    if (!m_Camera) {
        Engine::Fail("the scene has no camera rig");
    }
    return m_Camera->GetObject().Position();
}

void ProCameraMgr::Shake(int preset) const {
    if (m_CameraShake) {
        m_CameraShake->Shake(preset);
    }
}

void ProCameraMgr::Shake(const Engine::ShakePreset& preset) const {
    if (m_CameraShake) {
        m_CameraShake->Shake(preset);
    }
}

void ProCameraMgr::AddFollowTarget(Engine::Object& target, float targetInfluenceH, float targetInfluenceV,
                                   float duration, Engine::Vec2 targetOffset) const {
    if (m_Camera) {
        m_Camera->AddTarget(target, {targetInfluenceH, targetInfluenceV}, duration, targetOffset);
    }
}

void ProCameraMgr::RemoveFollowTarget(const Engine::Object& target, float duration) const {
    if (m_Camera) {
        m_Camera->RemoveTarget(target, duration);
    }
}

} // namespace Core
