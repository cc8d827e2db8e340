/*
 * Moves bullets along straight lines, arcs or eased glides. The bullet calls `Move` when its
 * flight starts and `Reset` when it ends; in between, a movement advances its object frame by
 * frame or leaves that to a tween. The arc and the glide end the flight themselves by despawning
 * the bullet, which resets them in turn, while a straight flight goes on until something else ends
 * it.
 */
#include "battle/units/bullets/BulletMovements.h"

#include "battle/units/actors/Actor.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "framework/objects/TransformExtension.h"

using Engine::Vec2;

void StraightMovement::Describe(Engine::Schema<StraightMovement>& schema) {
    schema.Extends<Component>();
    schema.Field("speed", &StraightMovement::m_SpeedStat);
}

void StraightMovement::Reset() {
    m_Update = false;
    // The component is used again with its bullet, so a modifier left here would change the next
    // flight.
    m_SpeedStat.ClearModifiers();
}

Engine::Object& StraightMovement::ModSource() const {
    return m_Bullet->Owner() ? m_Bullet->Owner()->GetObject() : GetObject();
}

void StraightMovement::OnFrame() {
    if (m_Update) {
        GetObject().SetPosition(GetObject().Position() + Direction() * Engine::Time::Delta() * m_SpeedStat.Value());
    }
}

void MoveStraightToTarget::Describe(Engine::Schema<MoveStraightToTarget>& schema) {
    schema.Extends<StraightMovement>();
    schema.Field("lookAt", &MoveStraightToTarget::m_LookAt);
    schema.Field("noiseAngle", &MoveStraightToTarget::m_NoiseAngle);
}

// Fixes the direction once, so the bullet does not follow a target that moves later.
void MoveStraightToTarget::Move() {
    m_Dir = Engine::Normalized(AimPoint() - GetObject().Position());
    if (m_Dir == Vec2(0.0f)) {
        // Born on its aim, it would hang there for ever.
        m_Dir = Engine::DirectionOf(GetObject().Rotation());
    }
    if (m_LookAt) {
        TransformExtension::LookAt2D(GetObject(), m_Dir);
    }
    if (m_NoiseAngle > 0.0f) {
        // A noise of 10 turns an angle of 90 into one between 80 and 100.
        m_Dir = Engine::DirectionOf(Engine::AngleOf(m_Dir) + Engine::Random::Get().Range(-m_NoiseAngle, m_NoiseAngle));
    }
    StraightMovement::Move();
}

// Asks the owner's target finder, not the bullet's own `Target`.
Vec2 MoveStraightToTarget::AimPoint() const {
    const Engine::Ref<Actor>& owner = m_Bullet->Owner();
    const Engine::Ref<Actor> target = owner ? owner->TargetFinder().CurrentTarget() : nullptr;
    return target ? target->CenterPosition() : m_Bullet->TargetPosition();
}

void MoveParabolicPosition::Describe(Engine::Schema<MoveParabolicPosition>& schema) {
    schema.Extends<Component>();
    schema.Field("arcHeight", &MoveParabolicPosition::m_ArcHeight);
    schema.Field("minThreshold", &MoveParabolicPosition::m_MinThreshold);
    schema.Field("targetOffset", &MoveParabolicPosition::m_TargetOffset);
    schema.Field("onReachTarget", &MoveParabolicPosition::m_OnReachTarget);
    schema.Field("despawnTime", &MoveParabolicPosition::m_DespawnTime);
}

void MoveParabolicPosition::Move() {
    m_Update = true;
    m_StartPos = GetObject().Position();
    m_TargetPos = (m_Bullet->Target() ? m_Bullet->Target()->Position() : m_Bullet->TargetPosition()) + m_TargetOffset;
    // As the base speed equals the width, an arc 6 wide runs at 6 a second. Modifiers on `Speed`
    // change the time it takes.
    m_Speed.SetBaseValue(std::fabs(m_TargetPos.x - m_StartPos.x));
    if (m_DespawnTime > 0.0f) {
        m_DelayedArrival = StartRoutine(Engine::CallAfter(m_DespawnTime, {this, &MoveParabolicPosition::Arrive}));
    }
}

void MoveParabolicPosition::Reset() {
    m_Update = false;
    // Otherwise a pending arrival could despawn the bullet in the middle of a later flight.
    m_DelayedArrival.Stop();
}

void MoveParabolicPosition::OnFrame() {
    // A frame without time has no direction to turn to.
    if (!m_Update || Engine::Time::Delta() == 0.0f) {
        return;
    }
    const Vec2 next = NextPoint();
    // Turned before it is moved, while the difference still gives a direction.
    TransformExtension::LookAt2D(GetObject(), next - GetObject().Position());
    GetObject().SetPosition(next);
    // A threshold of 0 can be met too, because `NextPoint` ends on exactly the target.
    if (Engine::Distance(next, m_TargetPos) <= m_MinThreshold) {
        Arrive();
    }
}

Vec2 MoveParabolicPosition::NextPoint() const {
    // A stat keeps two decimals, so a narrower arc would have no speed.
    constexpr float narrowestArc = 0.01f;

    const float width = m_TargetPos.x - m_StartPos.x;
    const float from = GetObject().Position().x;
    const float step = m_Speed.Value() * Engine::Time::Delta();
    // The last step snaps to the target instead of passing it, and a width near 0 must not reach
    // the divisions below.
    if (std::fabs(m_TargetPos.x - from) <= step || std::fabs(width) < narrowestArc) {
        return m_TargetPos;
    }
    const float x = from + std::copysign(step, m_TargetPos.x - from);
    const float line = Engine::Lerp(m_StartPos.y, m_TargetPos.y, Engine::Clamp01((x - m_StartPos.x) / width));
    // The added term is 0 at both ends and the whole arc height halfway. From x 0 to 4 with a
    // height of 1, it is 1 * -3 / -4 = 0.75 at x 1, and 2 * -2 / -4 = 1 at x 2.
    return {x, line + m_ArcHeight * (x - m_StartPos.x) * (x - m_TargetPos.x) / (-0.25f * width * width)};
}

void MoveParabolicPosition::Arrive() {
    // Before the despawn, so that listeners still find the bullet in its place with its aim.
    m_OnReachTarget();
    m_Bullet->Despawn();
}

void MoveToTargetPosition::Describe(Engine::Schema<MoveToTargetPosition>& schema) {
    schema.Extends<Component>();
    schema.Field("isSpeed", &MoveToTargetPosition::m_IsSpeed);
    schema.Field("speed", &MoveToTargetPosition::m_Speed);
    schema.Field("duration", &MoveToTargetPosition::m_Duration);
    schema.Field("ease", &MoveToTargetPosition::m_Ease);
    schema.Field("delay", &MoveToTargetPosition::m_Delay);
    schema.Field("onComplete", &MoveToTargetPosition::m_OnComplete);
}

void MoveToTargetPosition::OnValidate() const {
    BulletMovement::OnValidate();
    if (m_IsSpeed && m_Speed <= 0.0f) {
        Engine::Fail(R"("speed" must be above 0, unless "isSpeed" is false)");
    }
}

void MoveToTargetPosition::Move() {
    const Vec2 target = m_Bullet->TargetPosition();
    m_Tween = m_IsSpeed ? Engine::Tween::MoveAtSpeed(GetObject(), target, m_Speed)
                        : Engine::Tween::Move(GetObject(), target, m_Duration);
    // The tween does the moving and calls `Arrive` at its end, so this movement needs no work of
    // its own per frame.
    m_Tween.SetEase(m_Ease).SetDelay(m_Delay).OnComplete({this, &MoveToTargetPosition::Arrive});
}

void MoveToTargetPosition::Arrive() {
    m_OnComplete();
    m_Bullet->Despawn();
}
