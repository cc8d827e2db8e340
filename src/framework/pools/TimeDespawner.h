#pragma once

#include "engine/scene/Component.h"

namespace Core {

/// Returns its object to the pool a fixed game time after each spawn. Disabling it cancels the wait.
class TimeDespawner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TimeDespawner>& schema);

    /// Starts a further wait, if enabled.
    void StartTimer();

private:
    void OnEnable() override { StartTimer(); }
    void OnDisable() override { m_Waits.Cancel(); }

    Engine::Routine DespawnWhenDue();

    float m_Duration = 1.0f;
    Engine::Scope m_Waits;
};

} // namespace Core
