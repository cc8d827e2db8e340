/*
 * Shows a tower's Id plus one, so Id 0 reads "1", and blanks the text on disable, so no old level
 * is left for the label's next owner.
 */
#include "battle/towers/TowerHud.h"

#include "battle/towers/Tower.h"
#include "engine/ui/Text.h"

void TowerHud::Describe(Engine::Schema<TowerHud>& schema) {
    schema.Extends<Highlightable>();
    schema.Required("tmpLevel", &TowerHud::m_TmpLevel);
}

void TowerHud::SetOwner(Actor& actor) {
    HealthHud::SetOwner(actor);
    if (const auto* tower = dynamic_cast<const Tower*>(&actor)) {
        m_TmpLevel->SetText(std::to_string(tower->Id() + 1));
    }
}

void TowerHud::OnDisable() {
    HealthHud::OnDisable();
    m_TmpLevel->SetText("");
}
