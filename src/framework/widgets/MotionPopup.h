#pragma once

#include "engine/scene/Component.h"

/// Grows its object to its own scale whenever it is enabled, also while the game is paused.
class MotionPopup final : public Engine::Component {
public:
    static void Describe(Engine::Schema<MotionPopup>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// From the smallest scale up, or down to it. Either way it ends at the object's own scale.
    Engine::Routine MotionScale(bool isUp);

    Engine::Vec2 m_Min{0.0f};
    int m_Step = 25;
    /// The pause after each step, in milliseconds. A step lasts at least a frame.
    float m_Speed = 0.1f;

    Engine::Vec2 m_OldScale{1.0f};
    Engine::RoutineHandle m_Handle;
};
