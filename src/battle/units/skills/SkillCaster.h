#pragma once

#include "battle/units/parts/ISkillCaster.h"
#include "engine/scene/Component.h"

#include <map>

/// Updates every skill that is on or below its object when the actor starts. Only those on its direct children can be
/// asked for, each by its id.
class SkillCaster final : public Engine::Component, public ISkillCaster {
public:
    /// A skill of this id gives way to any other, whatever their priorities.
    static constexpr int YieldingSkillId = -1;

    bool IsLocked() const override { return m_IsLocked; }
    void SetLocked(bool locked) override { m_IsLocked = locked; }

    ISkill* CurrentSkill() const override { return m_CurrentSkill.Get(); }
    Skills ActiveSkills() const override { return m_ActiveSkills; }
    Skills AllSkills() const override { return m_AllSkills; }

    bool HasWaitingSkills() const override { return !m_SkillQueue.empty(); }
    bool IsSkillQueued(int id) const override;
    bool HasAvailableSkill() const override { return !m_AvailableSkills.empty(); }
    bool IsBusy() const override;
    bool IsExecuting() const override;

    /// The frame that finds the current skill over only lets go of it; the next one casts from the queue.
    void OnUpdate() override;

    ISkill* GetSkillById(int id) const override;
    bool AddSkill(ISkill&) override { return false; }
    bool RemoveSkill(ISkill&) override { return false; }

    void UpdateAvailableSkills() override;
    bool CastSkillById(int id) override;
    void ForceCastSkillById(int id) override;
    bool CastRandomAvailableSkill() override;
    void SetLockSkill(int id, bool isLocked) override;

    void InterruptCurrentSkill() override;
    void InterruptAllSkills() override;
    void ResetAllSkills() override;

private:
    using SkillList = std::vector<Engine::Ref<ISkill>>;

    void OnInit(Actor& actor) override;
    void OnValidate() const override { DirectSkills(); }

    /// In child order. An `Error` when two have one id.
    std::vector<ISkill*> DirectSkills() const;

    void CastNextInQueue();

    bool m_IsLocked = false;
    Engine::Ref<ISkill> m_CurrentSkill;
    SkillList m_AllSkills;
    SkillList m_ActiveSkills;
    SkillList m_AvailableSkills;
    SkillList m_SkillQueue;
    std::map<int, Engine::Ref<ISkill>> m_AllSkillDict;
};
