/*
 * Deals one round of area damage at the bullet's place when `OnTrigger` is called, then shakes the
 * camera. Its layers, damage dealer and limit of targets are its own, separate from those of the
 * bullet.
 */
#include "battle/units/bullets/BulletTriggerOnExplode.h"

#include "battle/units/actors/Actor.h"
#include "battle/units/damage/HitShapes.h"
#include "framework/camera/ProCameraMgr.h"
#include "framework/core/GameCore.h"

namespace {

constexpr int ShakePresetIndex = 0;

} // namespace

void BulletTriggerOnExplode::Describe(Engine::Schema<BulletTriggerOnExplode>& schema) {
    schema.Extends<Component>();
    schema.Field("targetLayerMask", &BulletTriggerOnExplode::m_TargetLayerMask);
    schema.Field("damageDealer", &BulletTriggerOnExplode::m_DamageDealer);
    schema.Field("targetNumber", &BulletTriggerOnExplode::m_TargetNumber);
    schema.Field("radius", &BulletTriggerOnExplode::m_Radius);
    schema.Operation("OnTrigger", &BulletTriggerOnExplode::OnTrigger);
}

void BulletTriggerOnExplode::OnValidate() const {
    RequireComponent<Bullet2D>();
    if (m_TargetNumber < 1) {
        Engine::Fail(R"("targetNumber" must be at least 1)");
    }
}

void BulletTriggerOnExplode::OnTrigger() {
    // A bullet without an owner deals no damage here, but the camera still shakes.
    if (Actor* owner = RequireComponent<Bullet2D>().Owner().Get()) {
        // Paired with `Release` below, which gets the same owner's stats once the blow is done.
        m_DamageDealer.Init(owner->Stat());
        AttackOverlapCircle(*owner, m_DamageDealer, m_TargetNumber)
            .DealDamage(GetObject().Position(), m_Radius, m_TargetLayerMask);
        // The bullet's next flight may be somebody else's.
        m_DamageDealer.Release(owner->Stat());
    }
    GameCore::ProCamera().Shake(ShakePresetIndex);
}
