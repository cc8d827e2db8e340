#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/Module.h"

namespace Engine {
class CameraRig;
class CameraShake;
class Object;
class ShakePreset;
} // namespace Engine

namespace Core {

/// The camera rig that the scene has when it starts. Without one, shaking and following do nothing.
class ProCameraMgr final : public Module {
public:
    void OnInit() override;
    void OnClose() override {}

    /// An `Error` in a scene without a rig.
    Engine::Vec2 CameraViewCenterPosition() const;

    /// `preset` is an index into the presets of the `CameraShake` on the rig's object, if there is one.
    void Shake(int preset) const;
    void Shake(const Engine::ShakePreset& preset) const;

    /// `duration` is the seconds over which the target blends in or out.
    void AddFollowTarget(Engine::Object& target, float targetInfluenceH = 1.0f, float targetInfluenceV = 1.0f,
                         float duration = 0.0f, Engine::Vec2 targetOffset = Engine::Vec2(0.0f)) const;
    void RemoveFollowTarget(const Engine::Object& target, float duration = 0.0f) const;

private:
    Engine::Ref<Engine::CameraRig> m_Camera;
    Engine::Ref<Engine::CameraShake> m_CameraShake;
};

} // namespace Core
