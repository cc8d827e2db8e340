#pragma once

#include "battle/units/damage/DamageDealer.h"
#include "engine/physics/Physics.h"

/// An area attack: one physics search, and one blow for each collider found that has an actor on its object. The mask
/// alone decides who can be hit, the attacker and its friends included.
class HitShape {
public:
    /// The dealer stays its creator's.
    HitShape(Actor& actor, IDamageDealer& damageDealer);

    void SetAttacker(Actor& attacker);

    /// One of the two is called after each blow, before the next is struck.
    Engine::Delegate<void(Actor& target, Engine::Vec2 hitPoint, bool critical, bool lastHit)> OnSuccess;
    Engine::Delegate<void(Actor& target)> OnFailed;

protected:
    /// Without a contact point, the hit is reported at the target's graphic.
    void Strike(const Engine::Ref<Engine::Collider>& collider, std::optional<Engine::Vec2> contactPoint) const;

private:
    Engine::Ref<Actor> m_Actor;
    Engine::Ref<IDamageDealer> m_DamageDealer;
};

/// A shape that strikes what it covers.
class OverlapShape : public HitShape {
public:
    /// A strike reaches the nearest `maxTargetNumber` colliders at most.
    OverlapShape(Actor& actor, IDamageDealer& damageDealer, int maxTargetNumber);

protected:
    void StrikeFound(int count) const;

    std::vector<Engine::Ref<Engine::Collider>> m_Hits;
};

/// A shape that strikes what it meets on its way, in that order.
class CastShape : public HitShape {
public:
    /// A strike reaches the first `maxTargetNumber` colliders at most.
    CastShape(Actor& actor, IDamageDealer& damageDealer, int maxTargetNumber);

protected:
    void StrikeFound(int count) const;

    std::vector<Engine::RayHit> m_Hits;
};

class AttackOverlapCircle final : public OverlapShape {
public:
    using OverlapShape::OverlapShape;

    void DealDamage(Engine::Vec2 center, float radius, Engine::LayerMask mask);
};

class AttackOverlapArea final : public OverlapShape {
public:
    using OverlapShape::OverlapShape;

    /// The upright box between two opposite corners.
    void DealDamage(Engine::Vec2 p1, Engine::Vec2 p2, Engine::LayerMask mask);
};

class AttackCircleCast2D final : public CastShape {
public:
    using CastShape::CastShape;

    void DealDamage(Engine::Vec2 start, Engine::Vec2 direction, float radius, float range, Engine::LayerMask mask);
};

class AttackRaycast2D final : public CastShape {
public:
    using CastShape::CastShape;

    void DealDamage(Engine::Vec2 start, Engine::Vec2 direction, float range, Engine::LayerMask mask);
};
