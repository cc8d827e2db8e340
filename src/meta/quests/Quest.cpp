/*
 * Holds what the quest families share: the fields a template fills, the lookup of parts on the
 * same object, a guarded start and the payout. Managers start quests through the guarded call, so
 * one broken quest does not stop the others.
 */
#include "meta/quests/Quest.h"

#include "engine/core/Log.h"
#include "framework/core/GameCore.h"
#include "framework/views/UIMgr.h"
#include "framework/widgets/UIToast_Message.h"
#include "meta/quests/QuestDescriptions.h"
#include "meta/quests/goals/BaseQuestGoal.h"
#include "meta/quests/machine/QuestRequirement.h"
#include "player/loot/LootMgr.h"
#include "player/records/quests/QuestReward.h"
#include "player/rewards/UIReward_Receive.h"

void QuestLink::ComingSoon() const {
    Core::UIToast_Message::ShowTerm("General/Coming soon");
}

void Quest::Describe(Engine::Schema<Quest>& schema) {
    schema.Extends<QuestMachine>();
    schema.Field("type", &Quest::m_Type);
    schema.Field("id", &Quest::m_Id);
    schema.Field("requirements", &Quest::m_Requirements);
    schema.Required("goals", &Quest::m_Goals);
    schema.Field("rewards", &Quest::m_Rewards);
    schema.Field("link", &Quest::m_Link);
    schema.Field("description", &Quest::m_Description);
}

void Quest::OnCreate() {
    if (!m_Link) {
        m_Link = GetComponent<QuestLink>();
    }
    if (!m_Description) {
        m_Description = GetComponent<BaseQuestDescription>();
    }
}

bool Quest::TryInit() {
    try {
        Init();
        // True only means that nothing was thrown. A quest whose row is inactive hides itself and
        // still gets here, so a caller that wants visible quests must also check the object.
        return true;
    } catch (const Engine::Error& error) {
        Engine::Log::Exception(error, GetObject().Path());
        GetObject().SetActive(false);
        return false;
    }
}

void Quest::Pay(std::span<const LootParams> rewards) const {
    if (rewards.empty()) {
        Engine::Log::Error("{} {} has no reward", GetClass().name, m_Id);
        return;
    }
    // The grant is an argument, so the loot is given before the view opens and the view receives
    // its result.
    GameCore::UI().Show<UIReward_Receive>(nullptr, {GameCore::Loot().Grant(rewards)});
}
