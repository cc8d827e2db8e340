/*
 * Runs one flight of a pooled bullet at a time. `StartBullet` opens it, and from then on `OnFrame`
 * watches the distance while trigger contacts pass through `Counts` and `Hit`. Reaching the limit
 * or striking an actor can end it in `Despawn`, which resets the bullet before giving it up.
 * `m_Update` gates all this, so a bullet that has not started, or has been reset, neither strikes
 * nor measures.
 */
#include "battle/units/bullets/Bullet2D.h"

#include "battle/pooling/PoolSpawner.h"
#include "battle/units/actors/Actor.h"
#include "battle/waves/BaseSpawner.h"

using Engine::Vec2;

namespace {

void ShowEffect(const Engine::Template<>& effect, Vec2 position) {
    if (effect) {
        GameCore::Pool().Spawn(effect, position, 0.0f);
    }
}

} // namespace

void Bullet2D::Describe(Engine::Schema<Bullet2D>& schema) {
    schema.Extends<Component>();
    schema.Field("collider", &Bullet2D::m_Collider);
    schema.Field("appearEffect", &Bullet2D::m_AppearEffect);
    schema.Field("impactEffect", &Bullet2D::m_ImpactEffect);
    schema.Field("aimTarget", &Bullet2D::m_AimTarget);
    schema.Field("damageDealer", &Bullet2D::m_DamageDealer);
    schema.Field("targetLayer", &Bullet2D::m_TargetLayer);
    schema.Field("maxDistance", &Bullet2D::m_MaxDistance);
    schema.Field("dealDamageOnContact", &Bullet2D::m_DealDamageOnContact);
    schema.Field("destroyOnImpact", &Bullet2D::m_DestroyOnImpact);
    schema.Field("destroyOnMaximumDistance", &Bullet2D::m_DestroyOnMaximumDistance);
    schema.Field("targetNumber", &Bullet2D::m_TargetNumber);
    schema.Field("requireInsideCollider", &Bullet2D::m_RequireInsideCollider);
    schema.Field("startBulletEvent", &Bullet2D::m_StartBulletEvent);
    schema.Field("maxDistanceEvent", &Bullet2D::m_MaxDistanceEvent);
    schema.Field("hitEvent", &Bullet2D::m_HitEvent);
    schema.Operation("CreateImpactEffect", &Bullet2D::CreateImpactEffect);
    schema.Operation("Despawn", &Bullet2D::Despawn);
}

void Bullet2D::OnValidate() const {
    if (m_RequireInsideCollider && !m_Collider) {
        Engine::Fail(R"("requireInsideCollider" needs a "collider")");
    }
}

void Bullet2D::OnCreate() {
    m_Movement = GetComponent<IBulletMovement>();
    const std::vector<Engine::Collider*> colliders = GetObject().GetComponents<Engine::Collider>();
    m_OwnColliders.assign(colliders.begin(), colliders.end());
    // Comes last because it hands the mask to the colliders collected above.
    SetTargetLayer(m_TargetLayer);
}

void Bullet2D::SetTargetLayer(Engine::LayerMask layers) {
    m_TargetLayer = layers;
    // A shot starts amid its own side, and touching all of them would cost more than the rest of its flight.
    for (const Engine::Ref<Engine::Collider>& collider : m_OwnColliders) {
        if (collider) {
            collider->SetContactLayers(layers);
        }
    }
}

void Bullet2D::SetOwner(Engine::Ref<Actor> owner) {
    m_Owner = owner;
    m_DamageDealer.SetOwner(owner);
}

// Expects the owner and the aim to be set, since the aim marker and the movement may read them
// here. The starting position is taken before the movement begins, because the maximum distance is
// measured from it.
void Bullet2D::StartBullet() {
    m_TargetCount = 0;
    m_StartingPosition = GetObject().Position();
    m_ReachMaxDistance = false;
    m_StartBulletEvent();
    ShowEffect(m_AppearEffect, m_StartingPosition);
    ShowAim();
    if (m_Movement) {
        m_Movement->Move();
    }
    m_Update = true;
}

void Bullet2D::ShowAim() const {
    if (!m_AimTarget) {
        return;
    }
    // A target object takes precedence over the fixed position.
    if (m_Target) {
        m_AimTarget->SetAimParent(*m_Target);
    } else {
        m_AimTarget->SetAimPosition(m_TargetPosition);
    }
}

void Bullet2D::OnFrame() {
    if (!m_Update || m_ReachMaxDistance) {
        return;
    }
    const Vec2 flown = GetObject().Position() - m_StartingPosition;
    // Compares squares, which spares a square root: a bullet 3 across and 4 up gives 25, and so
    // does a maximum of 5, so it is reached. A maximum of 0 is reached in the first frame.
    if (Engine::Dot(flown, flown) >= m_MaxDistance * m_MaxDistance) {
        // Bars the later frames, so the event goes out once even when the bullet flies on.
        m_ReachMaxDistance = true;
        m_MaxDistanceEvent();
        if (m_DestroyOnMaximumDistance) {
            Despawn();
        }
    }
}

void Bullet2D::OnTriggerBegin(Engine::Collider& other) {
    if (!Counts(other.GetObject())) {
        return;
    }
    // Counted before looking for an actor: a contact without one uses up a place in
    // `m_TargetNumber`, but brings no blow, event or despawn.
    ++m_TargetCount;
    if (Actor* target = other.GetComponent<Actor>()) {
        Hit(*target);
    }
}

bool Bullet2D::Counts(const Engine::Object& touched) const {
    // A bullet that is spent but not pooled keeps touching things until the frame ends.
    return m_Update && m_TargetLayer.Contains(touched.Layer()) && m_TargetCount < m_TargetNumber &&
           (!m_RequireInsideCollider || m_Collider->Contains(touched.Position()));
}

void Bullet2D::Hit(Actor& target) {
    // Without an owner there is no attacker, so no blow is tried. A failed blow skips the impact
    // effect, yet the contact is still reported and may still end the flight.
    if (m_DealDamageOnContact && m_Owner && m_DamageDealer.DealDamage(*m_Owner, target).Success) {
        OnImpact(target);
        ShowEffect(m_ImpactEffect, target.CenterPosition());
    }
    m_HitEvent();
    OnHitTarget(*this, target);
    // Last, since `Reset` drops `OnHitTarget` and the aim.
    if (m_DestroyOnImpact) {
        Despawn();
    }
}

// Leaves the owner alone, because `Despawn` still needs it afterwards to find the pool.
void Bullet2D::Reset() {
    m_TargetCount = 0;
    m_Update = false;
    m_ReachMaxDistance = false;
    m_Target = nullptr;
    m_TargetPosition = Vec2(0.0f);
    OnHitTarget = nullptr;
    if (m_Movement) {
        m_Movement->Reset();
    }
    if (m_AimTarget) {
        m_AimTarget->ResetAim();
    }
}

void Bullet2D::Despawn() {
    Reset();
    if (PoolSpawner* pool = m_Owner && m_Owner->Spawner() ? m_Owner->Spawner()->Pool() : nullptr) {
        pool->Despawn(SpawnCategory::Bullet, *this);
    } else {
        Engine::Destroy(GetObject());
    }
}

void Bullet2D::CreateImpactEffect() const {
    ShowEffect(m_ImpactEffect, GetObject().Position());
}
