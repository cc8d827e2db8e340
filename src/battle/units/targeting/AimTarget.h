#pragma once

#include "engine/scene/Component.h"

/// The marker that shows where a bullet is going to land.
class AimTarget final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AimTarget>& schema);

    /// Shows the marker under `parent`, with the local pose that it has now.
    void SetAimParent(Engine::Object& parent);

    /// Shows the marker at a point of the world. Only with `lockPosition` does it stay there when its parent moves.
    void SetAimPosition(Engine::Vec2 position);

    /// Hides the marker.
    void ResetAim();

private:
    void OnLateFrame() override;

    /// None once a target that it was attached to has been destroyed.
    Engine::Ref<Engine::Object> m_AimTransform;
    bool m_LockPosition = false;
    Engine::Vec2 m_AimPosition{0.0f};
};
