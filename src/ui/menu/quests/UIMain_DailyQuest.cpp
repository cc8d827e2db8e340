/*
 * Shows the day's quests with a countdown, and answers the claim and "Go" signals of the rows.
 * `OnEnable` builds the rows, adds the handlers and starts a repeating timer, and `OnDisable`
 * undoes this. The rows outlast a hiding, so each handler added on one side needs its removal on
 * the other.
 */
#include "ui/menu/quests/UIMain_DailyQuest.h"

#include "engine/scene/schema/Schema.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "engine/time/TrustedClock.h"
#include "engine/ui/Text.h"
#include "framework/hosts/BaseScene.h"
#include "framework/text/DateTimeExtension.h"
#include "framework/timers/TimeMgr.h"
#include "framework/widgets/RichTextColorHelper.h"
#include "player/save/GameData.h"
#include "ui/menu/LinkGoto.h"
#include "ui/menu/quests/UIMain_Mission.h"

void UIMain_DailyQuest::Describe(Engine::Schema<UIMain_DailyQuest>& schema) {
    schema.Extends<QuestPanel>();
    schema.Required("tmpTimeLeft", &UIMain_DailyQuest::m_TmpTimeLeft);
}

void UIMain_DailyQuest::OnEnable() {
    m_TimeLeftLocalize = Engine::Translate("General/Time_Left");
    m_QuestMgr = BaseScene::S()->DailyQuestMgr();
    if (m_QuestMgr) {
        BuildRows(*m_QuestMgr, [this](UIMain_DailyQuestRow& row) {
            row.OnClaimReward().Add({this, &UIMain_DailyQuest::OnClaimQuestReward});
            row.OnGoto().Add({this, &UIMain_DailyQuest::OnQuestGoto});
        });
    }
    m_Timer = &GameCore::Timer();
    // Sets the text at once instead of leaving it to the timer's first call.
    OnTimeReach(0);
    m_TimerID = m_Timer->RunOnScale({this, &UIMain_DailyQuest::OnTimeReach}, 1.0f, -1);
}

void UIMain_DailyQuest::OnDisable() {
    HideRows([this](UIMain_DailyQuestRow& row) {
        row.OnClaimReward().Remove({this, &UIMain_DailyQuest::OnClaimQuestReward});
        row.OnGoto().Remove({this, &UIMain_DailyQuest::OnQuestGoto});
    });
    if (m_Timer) {
        m_Timer->Cancel(m_TimerID);
    }
}

void UIMain_DailyQuest::OnTimeReach(int) {
    // Counts down to the saved time, so a text appears only while that time lies ahead. Once it is
    // reached, the last text stays and the timer is cancelled.
    const Engine::TimeSpan left = GameData::S()->DailyQuest.LastResetDateTime() - Engine::TrustedClock::UtcNow();
    if (left > Engine::TimeSpan()) {
        const std::string time = RichTextColorHelper::ToRichTextGreenLight(DateTimeExtension::ToTimeFormat(left));
        m_TmpTimeLeft->SetText(Engine::Format("{0}: {1}", m_TimeLeftLocalize, time));
    } else {
        m_Timer->Cancel(m_TimerID);
    }
}

void UIMain_DailyQuest::OnClaimQuestReward(UIMain_DailyQuestRow& row) {
    DailyQuest& quest = row.Quest();
    // A click on a quest that cannot be claimed changes neither the row nor the rewards.
    if (!quest.Claimable()) {
        return;
    }
    // Only the look changes here; the reward, the sentence and the bar stay as they were last
    // filled.
    row.SetupComplete();
    quest.ReceiveRewards();
    Resort(*m_QuestMgr);
}

void UIMain_DailyQuest::OnQuestGoto(UIMain_DailyQuestRow& row) {
    // The quest's id doubles as the value of the link, so the daily quests' ids and
    // `LinkGoto::Link` must be kept in step.
    if (LinkGoto::Goto(static_cast<LinkGoto::Link>(row.Quest().Id()))) {
        // The pop-up closes only when the link was followed. Otherwise it stays open, and the
        // quest's own link answers if there is one.
        if (auto* missions = GameCore::UI().GetActiveView<UIMain_Mission>()) {
            missions->CloseUI();
        }
    } else if (row.Quest().Link()) {
        row.Quest().Link()->ComingSoon();
    }
}
