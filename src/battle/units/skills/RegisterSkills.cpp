/*
 * Hands the registry the classes that skills are built from, in four groups: the caster with the
 * kinds of skill, the cast triggers, the steps, and the bullets with their effects and movements.
 * Add takes its classes as template arguments, so a class named here needs its header included
 * above, directly or through another.
 */
#include "battle/units/skills/RegisterSkills.h"

#include "battle/units/bullets/BulletMovements.h"
#include "battle/units/bullets/BulletTriggerOnExplode.h"
#include "battle/units/bullets/ShootToWall.h"
#include "battle/units/effects/EffectPoint.h"
#include "battle/units/effects/PingPong.h"
#include "battle/units/effects/Scatter.h"
#include "battle/units/skills/MultiTaskSkill.h"
#include "battle/units/skills/PassiveSkill.h"
#include "battle/units/skills/SkillCaster.h"
#include "battle/units/skills/steps/AnimationTasks.h"
#include "battle/units/skills/steps/ChargeToTargetTask.h"
#include "battle/units/skills/steps/MeleeTasks.h"
#include "battle/units/skills/steps/RangeTasks.h"
#include "battle/units/skills/steps/SmallTasks.h"
#include "battle/units/skills/steps/SummonPillarFlame.h"
#include "battle/units/skills/steps/UltimateTask.h"
#include "battle/units/skills/triggers/AutoCast.h"
#include "battle/units/skills/triggers/CastTriggers.h"
#include "engine/scene/schema/ClassRegistry.h"

void RegisterSkillClasses(Engine::ClassRegistry& registry) {
    // Skill is entered beside the two classes derived from it, since it implements the whole of
    // ISkill itself. Its header comes in through theirs.
    registry.Add<SkillCaster, Skill, MultiTaskSkill, PassiveSkill, AutoCast>();
    registry.Add<CastOnChargeThreshold, CastOnHealthThreshold, CastOnRangeThreshold, CastOnRangeAndHealthThreshold>();

    registry.Add<SkillTask, MeleeTask, MeleeAoeTask, RangeTask, RangeRandomPosition>();
    registry.Add<ChargeToTargetTask, SummonPillarFlame, UltimateTask, FacingTargetTask, SetAimToTargetTask>();
    registry.Add<PlayAnimationTask, PlayGroupAnimationTask, WaitTask, ChangeStateTask>();

    registry.Add<Bullet2D, BulletTriggerOnExplode, ShootToWall, EffectPoint, Scatter, PingPong>();
    registry.Add<MoveStraightForward, MoveStraightToTarget, MoveParabolicPosition, MoveToTargetPosition>();
}
