/*
 * Supplies the aim for a barrage, and the caster and dealer it fires with. `OnCreate` settles the
 * caster before a shot needs it.
 */
#include "battle/units/bullets/ShootToWall.h"

#include "battle/units/actors/FenceNode.h"
#include "battle/units/skills/Nearest.h"

void ShootToWall::Describe(Engine::Schema<ShootToWall>& schema) {
    schema.Extends<Component>();
    schema.Extends<Barrage>();
    schema.Field("caster", &ShootToWall::m_Caster);
    schema.Field("damageDealer", &ShootToWall::m_DamageDealer);
    schema.Required("fenceActor", &ShootToWall::m_FenceActor);
    schema.Operation("OnShoot", &ShootToWall::OnShoot);
}

void ShootToWall::OnValidate() const {
    Nearest(*this, m_Caster);
    ValidateBarrage();
}

void ShootToWall::OnCreate() {
    m_Caster = Nearest(*this, m_Caster);
}

// Runs for each bullet, so a caster that changes lanes shifts the aim within a barrage. It answers
// in every case, so a missing fence or segment does not break the barrage off.
std::optional<Engine::Vec2> ShootToWall::AimPoint() const {
    if (const Engine::Ref<Actor>& fence = m_FenceActor->Value()) {
        if (const auto segments = FenceNode::OnLane(fence->GetObject(), m_Caster->NodeY()); !segments.empty()) {
            return segments.back()->GetObject().Position();
        }
    }
    return Engine::Vec2(0.0f);
}
