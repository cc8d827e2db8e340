/*
 * Keeps a display's owner and ties its position constraint to an anchor; disabling drops the
 * sources, so the next use does not follow the old anchor as well.
 */
#include "battle/units/hud/HealthHud.h"

#include "battle/units/actors/Actor.h"

void HealthHud::Describe(Engine::Schema<HealthHud>& schema) {
    schema.Required("constraint", &HealthHud::m_Constraint);
}

void HealthHud::SetOwner(Actor& actor) {
    m_Owner = actor;
}

void HealthHud::SetParentConstraint(Engine::Object& sourceTransform) {
    m_Constraint->SetEnabled(false);
    m_Constraint->AddSource(sourceTransform);
    m_Constraint->SetEnabled(true);
}

void HealthHud::OnDisable() {
    m_Constraint->ClearSources();
}
