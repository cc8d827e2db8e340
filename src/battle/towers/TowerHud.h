#pragma once

#include "battle/towers/Highlightable.h"
#include "battle/units/hud/HealthHud.h"

namespace Engine {
class Text;
}

/// The label that shows a tower's level, from 1.
class TowerHud final : public Highlightable<HealthHud> {
public:
    static void Describe(Engine::Schema<TowerHud>& schema);

    void SetOwner(Actor& actor) override;

private:
    void OnDisable() override;

    Engine::Ref<Engine::Text> m_TmpLevel;
};
