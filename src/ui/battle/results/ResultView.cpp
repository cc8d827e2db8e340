/*
 * Supplies the steps that the end-of-battle views share, which each view calls in its own order.
 * The panel starts hidden, showing the view names the chapter, `Reward` finds the loot and has its
 * slots made, and `RevealReward` later switches the panel on and runs the calls bound to it.
 */
#include "ui/battle/results/ResultView.h"

#include "data/Database.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "framework/hosts/BaseScene.h"
#include "player/rewards/RewardItemSlotHandler.h"
#include "player/save/GameData.h"

void ResultView::Describe(Engine::Schema<ResultView>& schema) {
    schema.Extends<UIView>();
    schema.Required("tmpChapter", &ResultView::m_TmpChapter);
    schema.Required("reward", &ResultView::m_Reward);
    schema.Required("chapterCurWave", &ResultView::m_ChapterCurWave);
    schema.Required("rootContent", &ResultView::m_RootContent);
    schema.Field("itemSet", &ResultView::m_ItemSet);
    schema.Field("onRewardShown", &ResultView::m_OnRewardShown);
    schema.Field("onFollowUp", &ResultView::m_OnFollowUp);
}

void ResultView::OnValidate() const {
    // With no handler the follow-up would do nothing, and with two the player would be asked
    // twice.
    if (m_OnFollowUp.Bound().size() != 1) {
        Engine::Fail(R"("onFollowUp" must hold the view's handler, once)");
    }
}

void ResultView::OnInit() {
    m_Reward->SetActive(false);
}

void ResultView::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    // Ids count from zero, so the record with id 0 reads as chapter 1.
    m_TmpChapter->SetFormat("{0} {1}", Engine::Translate("General/Chapter"), Record().Id + 1);
}

// Fetches the record anew at each call and fails if there is none, so callers may use the result
// unchecked.
ChapterSave& ResultView::Record() {
    ChapterBagSave& chapters = GameData::S()->ChapterBag;
    ChapterSave* record = chapters.GetCurrentChapter();
    if (!record) {
        Engine::Fail("the save has no record of its current chapter {}", chapters.CurrentChapter);
    }
    return *record;
}

LootList ResultView::Reward(int chapterId) const {
    const RewardEGData* row = Database::S()->RewardEG().table.Find(chapterId);
    if (!row) {
        // Raising would leave the player on a pop-up without a way out.
        Engine::Log::Error("the tables have no end-of-battle reward for the chapter {}", chapterId);
        // With an empty list the caller carries on and settles its record; the panel then opens
        // without slots.
        return {};
    }
    LootList loots = row->GetRewards(WavesCleared());
    UIMgr().SceneController()->ItemSlotHandler().CreateSlots(m_ItemSet, loots, *m_RootContent);
    return loots;
}

void ResultView::RevealReward() const {
    m_Reward->SetActive(true);
    m_OnRewardShown();
}
