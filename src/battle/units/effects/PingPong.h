#pragma once

#include "engine/scene/Component.h"

/// Pulses its object's scale between two sizes, by one step a frame at most, also while the game stands still.
class PingPong final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PingPong>& schema);

private:
    void OnEnable() override;
    void OnDisable() override { handler.Stop(); }

    Engine::Routine Pulse();

    float min = 0.85f;
    float max = 1.0f;
    float step = 0.005f;
    Engine::RoutineHandle handler;
};
