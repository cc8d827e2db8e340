#pragma once

#include "battle/shared/ActorVariable.h"
#include "battle/units/skills/steps/AttackTask.h"

/// Strikes the fence from afar with the caster's final "Damage", once for each of its segments on the caster's lane.
class SummonPillarFlame final : public AttackTask {
public:
    static void Describe(Engine::Schema<SummonPillarFlame>& schema);

private:
    void OnStart() override;
    void Attack() override;

    ActorVariable* m_FenceActor = nullptr;
    Engine::Template<> m_ImpactEffect;
};
