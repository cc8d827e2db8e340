/*
 * Shows the current step of the quest line and keeps it up to date. `SetupQuest` is the centre: it
 * asks the manager for the quest, fills or hides the view, and lets `Listen` move the count
 * handler to that quest. The start, a changed count, a finished stage and a paid reward all lead
 * to it, while a change of language renews only the sentence.
 */
#include "ui/menu/quests/UIMain_PlayerQuestView.h"

#include "engine/scene/schema/Schema.h"
#include "engine/text/Localization.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "framework/events/EventMgr.h"
#include "framework/events/ProgressEvents.h"
#include "framework/hosts/BaseScene.h"
#include "meta/quests/PlayerQuestMgr.h"
#include "ui/menu/quests/QuestRow.h"

void UIMain_PlayerQuestView::Describe(Engine::Schema<UIMain_PlayerQuestView>& schema) {
    schema.Required("tmpQuest", &UIMain_PlayerQuestView::m_TmpQuest);
    schema.Required("tmpProgress", &UIMain_PlayerQuestView::m_TmpProgress);
    schema.Required("progressBar", &UIMain_PlayerQuestView::m_ProgressBar);
    schema.Required("progressComplete", &UIMain_PlayerQuestView::m_ProgressComplete);
    schema.Required("iconOn", &UIMain_PlayerQuestView::m_IconOn);
    schema.Required("iconOff", &UIMain_PlayerQuestView::m_IconOff);
    schema.Operation("OnClick_Reward", &UIMain_PlayerQuestView::OnClick_Reward);
}

// The object's own active state is tested too, so a quest that is still held while the view is
// switched off does not count as shown.
PlayerQuest* UIMain_PlayerQuestView::Shown() const {
    return GetObject().IsActive() ? quest.Get() : nullptr;
}

void UIMain_PlayerQuestView::OnStart() {
    mgr = BaseScene::S()->PlayerQuestMgr();
    GameCore::Event().Subscribe(this, &UIMain_PlayerQuestView::OnQuestChangeStageHandler);
    Engine::Localization::Get().OnLanguageChanged().Add({this, &UIMain_PlayerQuestView::OnLocalize});
    SetupQuest();
}

void UIMain_PlayerQuestView::OnDestroy() {
    Engine::Localization::Get().OnLanguageChanged().Remove({this, &UIMain_PlayerQuestView::OnLocalize});
    GameCore::Event().Unsubscribe(this, &UIMain_PlayerQuestView::OnQuestChangeStageHandler);
}

void UIMain_PlayerQuestView::SetupQuest() {
    quest = mgr ? mgr->GetQuest() : nullptr;
    // Switches the view's whole object, so a quest that turns up later also brings the view back.
    GetObject().SetActive(quest != nullptr);
    if (!quest) {
        // Once the line is done there is nothing left to hear.
        Listen(nullptr);
        return;
    }
    ShowSentence();
    // Without a saved goal the count is shown as 0.
    const QuestGoalSave* goal = quest->SaveQuest().GetGoal();
    m_TmpProgress->SetFormat("{0}/{1}", goal ? goal->Tracker : 0.0f, quest->DataQuest().Goal);
    const float progress = quest->Progress();
    m_ProgressBar->AnimateTo(progress);
    // The step counts as finished from 1.0 up: at 0.9 the "off" icon shows, at 1.0 the "on" icon
    // and the complete mark.
    m_ProgressComplete->SetActive(progress >= 1.0f);
    m_IconOn->SetActive(progress >= 1.0f);
    m_IconOff->SetActive(progress < 1.0f);
    Listen(quest.Get());
}

void UIMain_PlayerQuestView::Listen(PlayerQuest* shown) {
    // A changed count comes back here through `SetupQuest` with the same quest. Returning early
    // keeps the handler from being removed and added again while its own signal is still calling
    // it.
    if (m_Listened.Get() == shown) {
        return;
    }
    if (m_Listened) {
        m_Listened->OnTrackerChangeValue().Remove({this, &UIMain_PlayerQuestView::OnTrackerChange});
    }
    // Null is allowed and leaves the view listening to no quest.
    m_Listened = shown;
    if (shown) {
        shown->OnTrackerChangeValue().Add({this, &UIMain_PlayerQuestView::OnTrackerChange});
    }
}

void UIMain_PlayerQuestView::OnTrackerChange(int, float) {
    SetupQuest();
}

void UIMain_PlayerQuestView::OnQuestChangeStageHandler(const QuestChangeStageEventArgs& args) {
    if (args.QuestType == QuestType::Player && args.QuestState == QuestStateEnum::Success) {
        // Letting go first makes `SetupQuest` add the handler afresh, even if the manager still
        // returns the same quest.
        Listen(nullptr);
        SetupQuest();
    }
}

void UIMain_PlayerQuestView::OnLocalize() {
    // The language may change while there is no quest, and `ShowSentence` needs one.
    if (quest) {
        ShowSentence();
    }
}

void UIMain_PlayerQuestView::ShowSentence() const {
    m_TmpQuest->SetText(QuestSentence(*quest, quest->DataQuest().Desc));
}

void UIMain_PlayerQuestView::OnClick_Reward() {
    if (!quest || !quest->Claimable()) {
        return;
    }
    quest->ReceiveRewards();
    // Asks the manager again after the payout, which brings up the quest it now returns or hides
    // the view.
    SetupQuest();
}
