#pragma once

#include "meta/quests/DailyQuestMgr.h"
#include "ui/menu/quests/QuestPanel.h"
#include "ui/menu/quests/UIMain_DailyQuestRow.h"

namespace Core {
class TimeMgr;
} // namespace Core

namespace Engine {
class Text;
} // namespace Engine

/// The day's quests, claimable first, with the time left until they start afresh. It acts each time it is shown.
class UIMain_DailyQuest final : public QuestPanel<UIMain_DailyQuestRow, DailyQuestMgr> {
public:
    static void Describe(Engine::Schema<UIMain_DailyQuest>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Stops at the reset; the quests start afresh only at the next start of the game.
    void OnTimeReach(int);
    void OnClaimQuestReward(UIMain_DailyQuestRow& row);
    void OnQuestGoto(UIMain_DailyQuestRow& row);

    Engine::Ref<Engine::Text> m_TmpTimeLeft;

    Engine::Ref<DailyQuestMgr> m_QuestMgr;
    Engine::Ref<Core::TimeMgr> m_Timer;
    std::string m_TimeLeftLocalize;
    int m_TimerID = 0;
};
