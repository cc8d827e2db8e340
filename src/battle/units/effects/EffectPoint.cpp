/*
 * Shows an effect at its object's place, unrotated, on a call to `Show`, which the schema also
 * offers by name as an operation; the shake is optional.
 */
#include "battle/units/effects/EffectPoint.h"

#include "framework/camera/ProCameraMgr.h"
#include "framework/core/GameCore.h"
#include "framework/pools/PoolMgr.h"

void EffectPoint::Describe(Engine::Schema<EffectPoint>& schema) {
    schema.Extends<Component>();
    schema.Required("effect", &EffectPoint::m_Effect);
    schema.Field("shake", &EffectPoint::m_Shake);
    schema.Operation("Show", &EffectPoint::Show);
}

void EffectPoint::Show() {
    GameCore::Pool().Spawn(m_Effect, GetObject().Position(), 0.0f);
    if (m_Shake) {
        GameCore::ProCamera().Shake(*m_Shake);
    }
}
