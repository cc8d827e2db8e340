/*
 * Turns a physics search into blows. Each `DealDamage` lets the search fill `m_Hits` and passes
 * the count to `StrikeFound`, which hands the colliders one by one to `Strike`. That finds the
 * actor, has the dealer strike it and reports the outcome through one of the two delegates. Blows
 * go by collider, so an actor found through two colliders is struck twice.
 */
#include "battle/units/damage/HitShapes.h"

#include "battle/units/actors/Actor.h"

using namespace Engine;

namespace {

std::size_t BufferSize(int maxTargetNumber) {
    // A cast of -1 would wrap round to a huge size. With 0 the buffer is empty and nothing can be
    // struck.
    if (maxTargetNumber < 0) {
        Fail("an attack cannot have {} targets", maxTargetNumber);
    }
    return static_cast<std::size_t>(maxTargetNumber);
}

} // namespace

HitShape::HitShape(Actor& actor, IDamageDealer& damageDealer) : m_Actor(actor), m_DamageDealer(damageDealer) {}

void HitShape::SetAttacker(Actor& attacker) {
    m_Actor = attacker;
}

void HitShape::Strike(const Ref<Collider>& collider, std::optional<Vec2> contactPoint) const {
    // A collider without an actor is passed over, yet it has used a place: with room for 3 and one
    // wall among them, at most two blows follow.
    Actor* target = collider ? collider->GetComponent<Actor>() : nullptr;
    if (!target) {
        return;
    }
    const HitResult result = m_DamageDealer->DealDamage(*m_Actor, *target);
    if (result.Success) {
        OnSuccess(*target, contactPoint.value_or(target->GraphicTrans().Position()), result.Critical, result.LastHit);
    } else {
        OnFailed(*target);
    }
}

OverlapShape::OverlapShape(Actor& actor, IDamageDealer& damageDealer, int maxTargetNumber)
    : HitShape(actor, damageDealer), m_Hits(BufferSize(maxTargetNumber)) {}

void OverlapShape::StrikeFound(int count) const {
    // Entries behind `count` may be left over from an earlier, larger search.
    for (const Ref<Collider>& collider : std::span(m_Hits.begin(), m_Hits.begin() + count)) {
        Strike(collider, std::nullopt);
    }
}

CastShape::CastShape(Actor& actor, IDamageDealer& damageDealer, int maxTargetNumber)
    : HitShape(actor, damageDealer), m_Hits(BufferSize(maxTargetNumber)) {}

void CastShape::StrikeFound(int count) const {
    for (const RayHit& hit : std::span(m_Hits.begin(), m_Hits.begin() + count)) {
        Strike(hit.collider, hit.point);
    }
}

void AttackOverlapCircle::DealDamage(Vec2 center, float radius, LayerMask mask) {
    StrikeFound(Physics::OverlapCircle(center, radius, mask, m_Hits));
}

void AttackOverlapArea::DealDamage(Vec2 p1, Vec2 p2, LayerMask mask) {
    StrikeFound(Physics::OverlapArea(p1, p2, mask, m_Hits));
}

void AttackCircleCast2D::DealDamage(Vec2 start, Vec2 direction, float radius, float range, LayerMask mask) {
    StrikeFound(Physics::CircleCast(start, radius, direction, range, mask, m_Hits));
}

void AttackRaycast2D::DealDamage(Vec2 start, Vec2 direction, float range, LayerMask mask) {
    StrikeFound(Physics::Raycast(start, direction, range, mask, m_Hits));
}
