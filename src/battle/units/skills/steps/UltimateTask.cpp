/*
 * Splits the ultimate in two: Attack spawns the effect on the map and shakes the camera, while the
 * damage event goes through OnOtherEvent to DealDamage. OnStart readies the damage dealer before
 * either. The blows go straight to the dealer and not through Strike, so this step fires no hit
 * event for them.
 */
#include "battle/units/skills/steps/UltimateTask.h"

#include "battle/tutorial/TutorialManager.h"
#include "battle/units/actors/Map.h"
#include "battle/units/skills/steps/RigCheck.h"
#include "framework/camera/ProCameraMgr.h"
#include "framework/core/GameCore.h"
#include "framework/pools/PoolMgr.h"

void UltimateTask::Describe(Engine::Schema<UltimateTask>& schema) {
    schema.Extends<AttackTask>();
    schema.Field("bulletPrefab", &UltimateTask::m_BulletPrefab);
    schema.Field("animation", &UltimateTask::m_Animation);
    schema.Field("atkEventName", &UltimateTask::m_EventName);
    schema.Field("dmgEventName", &UltimateTask::m_DmgEventName);
    schema.Field("mapActor", &UltimateTask::m_MapActor);
    schema.Required("activeEnemies", &UltimateTask::m_ActiveEnemies);
    schema.Field("shakePreset", &UltimateTask::m_ShakePreset);
}

void UltimateTask::OnValidate() const {
    AttackTask::OnValidate();
    if (!m_Animation.empty()) {
        CheckRig(FindCaster(), m_Animation, m_DmgEventName);
    }
    // The map is needed only with a prefab, since Attack returns before it reads the map when
    // there is none.
    if (m_BulletPrefab && !m_MapActor) {
        Engine::Fail(R"("mapActor" is missing, so the effect has no place)");
    }
}

void UltimateTask::OnStart() {
    AttackTask::OnStart();
    ICharacterStat& stat = Caster().Stat();
    m_DamageDealer.Init(stat);
    // The value is read once, so a later change of the stat does not reach this modifier. A
    // "SkillDamage" of 0.5 turns a "Damage" of 100 into 150.
    m_DamageDealer.DamageSource().AddModifier(
        std::make_shared<Core::StatModifier>(stat.GetValue(StatKey::SkillDamage), Core::StatModType::PercentMul, this));
}

void UltimateTask::Attack() {
    if (!m_BulletPrefab) {
        return;
    }
    GameCore::Pool().Spawn(m_BulletPrefab, Map::Of(m_MapActor->Value()).UltimateTrans().Position(), 0.0f);
    if (m_ShakePreset) {
        GameCore::ProCamera().Shake(*m_ShakePreset);
    }
}

void UltimateTask::OnOtherEvent(const Engine::RigEvent& event) {
    if (event.name == m_DmgEventName) {
        DealDamage();
    }
}

void UltimateTask::DealDamage() {
    // A copy, since whoever hears of a blow may change the set.
    const std::vector<Engine::Ref<Actor>> enemies = m_ActiveEnemies->Actors();
    if (enemies.empty()) {
        return;
    }
    // The flag flips only on strikes that find enemies, as an empty set has returned above. While
    // the tutorial runs it goes true, false, true, so the first and third strikes kill and the
    // second deals ordinary damage. Outside the tutorial it becomes false.
    isKillAllTut2 = !isKillAllTut2 && TutorialManager::Instance().IsRunning(Constant::Tut::Tut2);
    for (const Engine::Ref<Actor>& enemy : enemies) {
        if (!enemy) {
            continue;
        }
        if (isKillAllTut2) {
            enemy->Health().Kill();
        } else {
            m_DamageDealer.DealDamage(Caster(), *enemy);
        }
    }
}
