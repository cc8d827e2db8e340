#pragma once

#include "framework/types/LootParams.h"
#include "framework/types/QuestType.h"
#include "meta/quests/machine/QuestMachine.h"

#include <span>

class BaseQuestDescription;
class BaseQuestGoal;
class BaseQuestRequirement;
class BaseQuestReward;

/// Answers a quest's go-to button when that leads nowhere.
class QuestLink final : public Engine::Component {
public:
    void ComingSoon() const;
};

/// A daily quest, a step of the quest line or an achievement. It ends with its scene, and the next scene builds it
/// again from its record in the save. See docs/content/quests.md.
class Quest : public QuestMachine {
public:
    static void Describe(Engine::Schema<Quest>& schema);

    /// Runs `Init`. When that fails, as it does without a row or a record, the fault is logged, the quest is hidden
    /// and the answer is false.
    bool TryInit();

    QuestType Type() const { return m_Type; }

    /// Its row in the family's table. Set it before `Init`.
    int Id() const { return m_Id; }
    void SetId(int id) { m_Id = id; }

    const std::vector<Engine::Ref<BaseQuestRequirement>>& Requirements() const { return m_Requirements; }
    const std::vector<Engine::Ref<BaseQuestGoal>>& Goals() const { return m_Goals; }
    const std::vector<Engine::Ref<BaseQuestReward>>& Rewards() const { return m_Rewards; }

    /// Unless the template names others, these are the ones on the quest's own object.
    const Engine::Ref<QuestLink>& Link() const { return m_Link; }
    const Engine::Ref<BaseQuestDescription>& Description() const { return m_Description; }

    virtual int Priority() const { return 0; }

    /// The count over the target, which can pass 1. It is 0 for a target of 0.
    virtual float Progress() const = 0;

    /// Whether there is no reward left to take.
    virtual bool ReceiveReward() const = 0;
    virtual bool Claimable() const = 0;

    /// A goal's reports: each change of its count, and each that leaves the count at or above the target.
    virtual void OnTrackerChanged(int trackerIndex, float value) = 0;
    virtual void OnComplete(int trackerIndex, float value) = 0;

protected:
    static float ProgressOf(float count, int target) { return target == 0 ? 0.0f : count / static_cast<float>(target); }

    /// Grants the rewards and shows them. An empty list is logged and shows nothing.
    void Pay(std::span<const LootParams> rewards) const;

    /// The row or the record that was looked up, or an `Error` that says `what` the quest lacks.
    template <class T>
    T* Require(T* found, std::string_view what) const {
        if (!found) {
            Engine::Fail("{} {} has no {}", GetClass().name, m_Id, what);
        }
        return found;
    }

private:
    void OnCreate() override;
    void OnFrame() override { OnUpdate(); }

    QuestType m_Type = QuestType::None;
    int m_Id = 0;
    std::vector<Engine::Ref<BaseQuestRequirement>> m_Requirements;
    std::vector<Engine::Ref<BaseQuestGoal>> m_Goals;
    std::vector<Engine::Ref<BaseQuestReward>> m_Rewards;
    Engine::Ref<QuestLink> m_Link;
    Engine::Ref<BaseQuestDescription> m_Description;
};
