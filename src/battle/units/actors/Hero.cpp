#include "battle/units/actors/Hero.h"

void Hero::OnStart() {
    Actor::OnStart();
    ISkill* attack = SkillCaster().GetSkillById(BasicSkillId);
    if (!attack) {
        Engine::Fail("the hero has no skill {} for its basic attack", BasicSkillId);
    }
    // For the hero this stat is the time between two attacks, so less is faster.
    attack->SetCooldown(Stat().GetValue(StatKey::AttackSpeed));
}
