#pragma once

#include "battle/units/parts/ISkillCaster.h"
#include "battle/units/skills/Skill.h"

/// Casts a skill whenever it can, after a delay that begins anew with each life. Its uses count for good.
class AutoCast final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AutoCast>& schema);

private:
    void OnCreate() override { m_Skill->SetAutoCast(true); }
    void OnEnable() override { m_Start = false; }
    void OnStart() override;
    void OnFrame() override;

    bool MayCast() const;
    void AwaitDelay();

    /// True when it counts as a use, as does every frame of a skill that runs beside the others.
    bool TryCast() const;

    Engine::Ref<Skill> m_Skill;
    float m_StartingDelay = 0.0f;
    /// Unlimited unless above 0.
    int m_NumberOfUse = 0;

    Engine::Ref<ISkillCaster> m_SkillCaster;
    float m_DelayTimer = 0.0f;
    bool m_Start = false;
    int m_UseCount = 0;
};
