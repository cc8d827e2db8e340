#pragma once

#include "battle/shared/ActorSets.h"
#include "battle/shared/ActorVariable.h"
#include "battle/units/skills/steps/AttackTask.h"
#include "engine/render/follow/CameraShake.h"

/// The hero's ultimate. One event shows its effect over the battlefield, and another strikes every enemy with his final
/// "Damage" times 1 plus the "SkillDamage" that he started with.
class UltimateTask final : public AttackTask {
public:
    static void Describe(Engine::Schema<UltimateTask>& schema);

    /// The effect.
    const Engine::Template<>& BulletPrefab() const { return m_BulletPrefab; }

private:
    void OnValidate() const override;
    void OnStart() override;
    void Attack() override;
    void OnOtherEvent(const Engine::RigEvent& event) override;

    void DealDamage();

    Engine::Template<> m_BulletPrefab;
    std::string m_DmgEventName;
    ActorVariable* m_MapActor = nullptr;
    SOStorageActiveEnemies* m_ActiveEnemies = nullptr;
    const Engine::ShakePreset* m_ShakePreset = nullptr;

    /// Whether the last strike killed outright, as every other one does during the hero's tutorial.
    bool isKillAllTut2 = false;
};
