#pragma once

#include "battle/units/damage/DamageDealer.h"
#include "battle/units/targeting/AimTarget.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Calls.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

/// What flies a bullet: a component on its object.
class IBulletMovement {
public:
    virtual void Move() = 0;
    virtual void Reset() = 0;

protected:
    ~IBulletMovement() = default;
};

/// A pooled missile that strikes what its trigger collider touches. Its shooter gives it an owner, layers, an aim and
/// a blow, and calls `StartBullet`. Without a movement it stays where it is.
class Bullet2D : public Engine::Component, public Engine::ITriggerHandler {
public:
    static void Describe(Engine::Schema<Bullet2D>& schema);

    virtual void StartBullet();

    /// Ends the flight, and forgets its aim and `OnHitTarget`.
    virtual void Reset();

    /// Back to its owner's pool. The bullet of an owner without one is destroyed.
    virtual void Despawn();

    /// Where the bullet is. One that lands a blow shows the effect on its victim by itself.
    void CreateImpactEffect() const;

    const Engine::Ref<Actor>& Owner() const { return m_Owner; }
    void SetOwner(Engine::Ref<Actor> owner);

    ::DamageDealer& DamageDealer() { return m_DamageDealer; }

    Engine::LayerMask TargetLayer() const { return m_TargetLayer; }
    void SetTargetLayer(Engine::LayerMask layers);

    /// The object of the actor that it was aimed at, or none.
    const Engine::Ref<Engine::Object>& Target() const { return m_Target; }
    void SetTarget(Engine::Ref<Engine::Object> target) { m_Target = target; }

    Engine::Vec2 TargetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(Engine::Vec2 position) { m_TargetPosition = position; }

    Engine::Vec2 StartingPosition() const { return m_StartingPosition; }

    /// In a straight line from the starting position.
    float MaxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float distance) { m_MaxDistance = distance; }
    bool ReachMaxDistance() const { return m_ReachMaxDistance; }

    bool DestroyOnImpact() const { return m_DestroyOnImpact; }
    void SetDestroyOnImpact(bool destroy) { m_DestroyOnImpact = destroy; }
    bool DestroyOnMaximumDistance() const { return m_DestroyOnMaximumDistance; }
    void SetDestroyOnMaximumDistance(bool destroy) { m_DestroyOnMaximumDistance = destroy; }

    Engine::Calls<>& StartBulletEvent() { return m_StartBulletEvent; }
    Engine::Calls<>& MaxDistanceEvent() { return m_MaxDistanceEvent; }

    /// These two come for every actor that it touches, also when the blow fails.
    Engine::Calls<>& HitEvent() { return m_HitEvent; }
    Engine::Delegate<void(Bullet2D& bullet, Actor& target)> OnHitTarget;

protected:
    void OnValidate() const override;
    void OnCreate() override;
    void OnFrame() override;

    /// After a blow that has landed.
    virtual void OnImpact(Actor& /*target*/) {}

private:
    void OnTriggerBegin(Engine::Collider& other) final;

    bool Counts(const Engine::Object& touched) const;
    void Hit(Actor& target);
    void ShowAim() const;

    Engine::Ref<Engine::Collider> m_Collider;
    Engine::Template<> m_AppearEffect;
    Engine::Template<> m_ImpactEffect;
    Engine::Ref<AimTarget> m_AimTarget;
    ::DamageDealer m_DamageDealer;
    Engine::LayerMask m_TargetLayer;
    float m_MaxDistance = 0.0f;
    bool m_DealDamageOnContact = true;
    bool m_DestroyOnImpact = true;
    bool m_DestroyOnMaximumDistance = true;
    /// The contacts that count in one flight, with an actor or not.
    int m_TargetNumber = 1;
    bool m_RequireInsideCollider = false;
    Engine::Calls<> m_StartBulletEvent;
    Engine::Calls<> m_MaxDistanceEvent;
    Engine::Calls<> m_HitEvent;

    Engine::Ref<IBulletMovement> m_Movement;
    std::vector<Engine::Ref<Engine::Collider>> m_OwnColliders;
    Engine::Ref<Actor> m_Owner;
    Engine::Ref<Engine::Object> m_Target;
    Engine::Vec2 m_TargetPosition{0.0f};
    Engine::Vec2 m_StartingPosition{0.0f};
    int m_TargetCount = 0;
    /// A flight is under way.
    bool m_Update = false;
    bool m_ReachMaxDistance = false;
};
