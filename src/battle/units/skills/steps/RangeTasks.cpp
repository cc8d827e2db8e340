/*
 * Attacks that launch bullets when the animation's event comes. ShotTask handles the turn to the
 * target and the spawn calls, RangeTask builds a single shot from the fire point, and
 * RangeRandomPosition starts a barrage that gets its aim from AimPoint.
 */
#include "battle/units/skills/steps/RangeTasks.h"

#include "battle/units/actors/Map.h"
#include "engine/core/Random.h"

using Engine::Vec2;

void ShotTask::Describe(Engine::Schema<ShotTask>& schema) {
    schema.Extends<AttackTask>();
    schema.Field("animation", &ShotTask::m_Animation);
    schema.Field("eventName", &ShotTask::m_EventName);
    schema.Field("lootAtTarget", &ShotTask::m_LootAtTarget);
    schema.Field("onSpawnBullet", &ShotTask::m_OnSpawnBullet);
}

void ShotTask::OnBegin() {
    AttackTask::OnBegin();
    if (m_LootAtTarget && Caster().AI()) {
        FaceTarget();
    }
}

void ShotTask::OnAttack() {
    // Called at the animation's event only; a step without an event goes straight to Attack from
    // OnBegin.
    m_OnSpawnBullet();
    Attack();
}

void RangeTask::Describe(Engine::Schema<RangeTask>& schema) {
    schema.Extends<ShotTask>();
    schema.Extends<Shooter>();
    schema.Field("noiseAngle", &RangeTask::m_NoiseAngle);
}

void RangeTask::OnValidate() const {
    ShotTask::OnValidate();
    // A task without a bullet needs no fire point, since Attack then returns before using one.
    if (BulletPrefab() && !HasFirePoint()) {
        Engine::Fail(R"("firePoint" is missing)");
    }
}

void RangeTask::OnStart() {
    ShotTask::OnStart();
    m_DamageDealer.Init(Caster().Stat());
}

void RangeTask::Attack() {
    if (!BulletPrefab()) {
        return;
    }
    Shot shot = ShotFromFirePoint();
    // A fire point at 90 degrees with a noise of -5 to 5 gives a rotation between 85 and 95. The
    // noise is added before the target is chosen, so the point used when there is no target lies
    // along the altered direction.
    shot.rotation += Engine::Random::Get().Range(m_NoiseAngle.x, m_NoiseAngle.y);
    if (const Engine::Ref<Actor> target = Caster().TargetFinder().CurrentTarget()) {
        shot.target = target->GetObject();
        shot.targetPosition = target->CenterPosition();
    } else {
        // The target fell between the swing and the blow: the shot keeps on ahead, as far as the caster reaches.
        shot.targetPosition =
            shot.position + Engine::DirectionOf(shot.rotation) * Caster().Stat().GetValue(StatKey::AttackRange);
    }
    Launch(Caster(), m_DamageDealer, shot);
}

void RangeRandomPosition::Describe(Engine::Schema<RangeRandomPosition>& schema) {
    schema.Extends<ShotTask>();
    schema.Extends<Barrage>();
}

void RangeRandomPosition::OnValidate() const {
    ShotTask::OnValidate();
    ValidateBarrage();
}

void RangeRandomPosition::Run() {
    // Repeated in every Run, so a change of attack speed during the cast shows at once. A base of
    // 2 and a current value of 3 give a scale of 1.5; a base of 0 gives 1 instead of a division by
    // zero. AttackTask::End restores the normal speed.
    if (m_SyncTimeScale) {
        const ICharacterStat& stat = Caster().Stat();
        const float base = stat.GetBaseValue(StatKey::AttackSpeed);
        Caster().Animation().SetAnimationTimeScale(base > 0.0f ? stat.GetValue(StatKey::AttackSpeed) / base : 1.0f);
    }
    ShotTask::Run();
}

std::optional<Vec2> RangeRandomPosition::AimPoint() const {
    if (HasFirePoint()) {
        const Engine::Ref<Actor> target = Caster().TargetFinder().CurrentTarget();
        // Having no target gives no aim point at all, whereas the branch below always gives one,
        // falling back to the origin when there is no map.
        return target ? std::optional(target->Position()) : std::nullopt;
    }
    const Map* map = Battlefield();
    return map ? map->BattleBound().RandomPointInBound2D() : Vec2(0.0f);
}
