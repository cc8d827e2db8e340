/*
 * Lands its blows on a single fence actor taken from a shared variable; the segments only set the
 * number of blows and the places of the effects. OnStart has to come before Attack, because it
 * gives the damage dealer the caster's stats.
 */
#include "battle/units/skills/steps/SummonPillarFlame.h"

#include "battle/units/actors/FenceNode.h"
#include "framework/core/GameCore.h"
#include "framework/pools/PoolMgr.h"

void SummonPillarFlame::Describe(Engine::Schema<SummonPillarFlame>& schema) {
    schema.Extends<AttackTask>();
    schema.Field("animation", &SummonPillarFlame::m_Animation);
    schema.Field("eventName", &SummonPillarFlame::m_EventName);
    schema.Required("fenceActor", &SummonPillarFlame::m_FenceActor);
    schema.Field("impactEffect", &SummonPillarFlame::m_ImpactEffect);
}

void SummonPillarFlame::OnStart() {
    AttackTask::OnStart();
    m_DamageDealer.Init(Caster().Stat());
}

void SummonPillarFlame::Attack() {
    Actor* fence = m_FenceActor->Value().Get();
    if (!fence) {
        return;
    }
    for (const FenceNode* segment : FenceNode::OnLane(fence->GetObject(), Caster().NodeY())) {
        // With three segments on the lane the same fence is struck three times. A blow that fails
        // shows no effect at its segment.
        if (Strike(m_DamageDealer, *fence) && m_ImpactEffect) {
            GameCore::Pool().Spawn(m_ImpactEffect, segment->GetObject().Position(), 0.0f);
        }
    }
}
