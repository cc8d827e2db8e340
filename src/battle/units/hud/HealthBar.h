#pragma once

#include "battle/units/hud/HealthHud.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ProgressBar.h"

class IHealth;

/// A unit's health bar. It shows for a second of game time after each loss, and never once the health has run out.
class HealthBar final : public HealthHud {
public:
    static void Describe(Engine::Schema<HealthBar>& schema);

    void SetOwner(Actor& actor) override;
    void SetParentConstraint(Engine::Object& sourceTransform) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnHealthChanged(IHealth& health);
    Engine::Routine Hide();

    /// A hidden bar neither follows nor animates, so the unhurt cost nothing. It catches up as it is shown.
    void SetShown(bool shown);

    /// That of its own object, unless the template says.
    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::ProgressBar> m_HealthBar;

    Engine::RoutineHandle m_HideRoutine;
    float m_CurrentPercentage = 0.0f;
};
