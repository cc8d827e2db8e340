#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Moves its object after follow targets, in game time. When the last one is gone it glides back to where it stood
/// before the first, and then leaves the object alone.
class CameraRig final : public Component {
public:
    static void Describe(Schema<CameraRig>& schema);

    /// On each axis an influence of 1 centres the target and a smaller one leans towards it; several targets share the
    /// view by their influences. It blends in over `duration` seconds. Adding a target again changes its settings.
    void AddTarget(Object& target, Vec2 influence = Vec2(1.0f), float duration = 0.0f, Vec2 offset = Vec2(0.0f));

    /// Blends out over `duration` seconds. A destroyed target is dropped by itself.
    void RemoveTarget(const Object& target, float duration = 0.0f);

    /// Those that are blending out included.
    int TargetCount() const { return static_cast<int>(m_Targets.size()); }

private:
    struct Target {
        Ref<Object> object;
        Vec2 influence{1.0f};
        Vec2 offset{0.0f};
        float blendDuration = 0.0f;
        bool isLeaving = false;
        /// From 0 to 1.
        float blend = 0.0f;
    };

    void OnLateFrame() override;

    Target* Find(const Object& object);
    void BlendTargets();
    Vec2 Goal(Vec2 home) const;

    /// The seconds in which the rig covers about two thirds of the way; 0 follows rigidly.
    float m_Smoothness = 0.15f;
    std::vector<Target> m_Targets;
    /// None while at rest.
    std::optional<Vec2> m_Home;
};

} // namespace Engine
