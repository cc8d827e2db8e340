/*
 * Shows the bar briefly when its owner loses health. SetOwner subscribes to the owner's health and
 * OnDisable unsubscribes, so a bar taken from the pool again needs a new SetOwner call.
 */
#include "battle/units/hud/HealthBar.h"

#include "battle/units/actors/Actor.h"

namespace {
constexpr float ShownSeconds = 1.0f;
} // namespace

void HealthBar::Describe(Engine::Schema<HealthBar>& schema) {
    schema.Extends<HealthHud>();
    schema.Field("canvas", &HealthBar::m_Canvas);
    schema.Required("healthBar", &HealthBar::m_HealthBar);
}

void HealthBar::SetOwner(Actor& actor) {
    HealthHud::SetOwner(actor);
    actor.Health().OnValueChanged().Add({this, &HealthBar::OnHealthChanged});
}

void HealthBar::SetParentConstraint(Engine::Object& sourceTransform) {
    HealthHud::SetParentConstraint(sourceTransform);
    // The base call leaves the constraint enabled. This puts it back in step with the canvas, so a
    // hidden bar does not follow.
    Constraint().SetEnabled(m_Canvas->IsEnabled());
}

void HealthBar::OnCreate() {
    if (!m_Canvas) {
        m_Canvas = RequireComponent<Engine::Canvas>();
    }
}

void HealthBar::OnEnable() {
    SetShown(false);
}

void HealthBar::OnDisable() {
    HealthHud::OnDisable();
    if (Owner()) {
        Owner()->Health().OnValueChanged().Remove({this, &HealthBar::OnHealthChanged});
    }
}

// A fall from 0.8 to 0.6 restarts the timer, so quick hits keep the bar up; a heal only moves the
// fill. The old routine is stopped first, or its end would hide the bar too early.
void HealthBar::OnHealthChanged(IHealth& health) {
    const float percentage = health.HealthPercentage();
    if (health.CurrentHealth() <= 0.0f) {
        m_HideRoutine.Stop();
        SetShown(false);
    } else if (percentage < m_CurrentPercentage) {
        m_HideRoutine.Stop();
        m_HideRoutine = StartRoutine(Hide());
    }
    m_CurrentPercentage = percentage;
    m_HealthBar->AnimateTo(percentage);
}

Engine::Routine HealthBar::Hide() {
    SetShown(true);
    co_await Engine::Seconds(ShownSeconds);
    SetShown(false);
}

void HealthBar::SetShown(bool shown) {
    m_Canvas->SetEnabled(shown);
    m_HealthBar->SetEnabled(shown);
    Constraint().SetEnabled(shown);
}
