/*
 * Turns a shot's place and aim into a flying bullet: spawns it, fills it in and starts it.
 */
#include "battle/units/bullets/Shooter.h"

#include "battle/pooling/PoolSpawner.h"
#include "battle/units/actors/Actor.h"
#include "battle/waves/BaseSpawner.h"

void Shooter::Describe(Engine::Schema<Shooter>& schema) {
    schema.Field("targetLayerMask", &Shooter::m_TargetLayerMask);
    schema.Field("bulletPrefab", &Shooter::m_BulletPrefab);
    schema.Field("firePoint", &Shooter::m_FirePoint);
}

Shooter::Shot Shooter::ShotFromFirePoint() const {
    const Engine::Affine& pose = m_FirePoint->WorldTransform();
    return {.position = pose.origin, .rotation = Engine::AngleOf(pose.x)};
}

// The bullet template must be set, which `Barrage` checks before it fires.
void Shooter::Launch(Actor& caster, const DamageDealer& dealer, const Shot& shot) const {
    PoolSpawner* pool = caster.Spawner() ? caster.Spawner()->Pool() : nullptr;
    Bullet2D& bullet = pool ? *pool->Spawn(SpawnCategory::Bullet, m_BulletPrefab, shot.position, shot.rotation)
                            : *GameCore::Pool().Spawn(m_BulletPrefab, shot.position, shot.rotation);
    // `Despawn` finds the bullet's pool through this owner, by the same path as above.
    bullet.SetOwner(caster);
    bullet.SetTargetLayer(m_TargetLayerMask);
    bullet.SetTarget(shot.target);
    bullet.SetTargetPosition(shot.targetPosition);
    bullet.DamageDealer().CopyData(dealer);
    // Must come last. The bullet shows its aim and its movement may choose its course in here, so
    // a target set later would come too late.
    bullet.StartBullet();
}
