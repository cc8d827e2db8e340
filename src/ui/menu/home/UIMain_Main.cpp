/*
 * Keeps one chosen chapter id, which paging changes and which the labels, the locked state and the
 * battle all read. Initialisation picks the last unlocked chapter, and each show reads the
 * battle's stamina price anew. A battle compares the player's stamina with that price, pays, notes
 * the chapter in the save and opens the loading view for the game scene.
 */
#include "ui/menu/home/UIMain_Main.h"

#include "data/Database.h"
#include "data/settings/ConfigKey.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "framework/core/Constant.h"
#include "framework/views/UILoading.h"
#include "player/save/GameData.h"
#include "services/App.h"
#include "services/ServiceSettings.h"
#include "services/store/RateMgr.h"
#include "ui/menu/home/MenuChapters.h"
#include "ui/menu/quests/UIMain_Mission.h"
#include "ui/menu/rewards/UIMain_DailyReward.h"
#include "ui/menu/shop/UIMain_StaminaShop.h"

void UIMain_Main::Describe(Engine::Schema<UIMain_Main>& schema) {
    schema.Extends<UIView>();
    schema.Required("tmpChapterNumber", &UIMain_Main::m_TmpChapterNumber);
    schema.Required("tmpChapter", &UIMain_Main::m_TmpChapter);
    schema.Required("tmpBattleStamina", &UIMain_Main::m_TmpBattleStamina);
    schema.Required("battleButton", &UIMain_Main::m_BattleButton);
    schema.Required("lockedNotice", &UIMain_Main::m_LockedNotice);
    schema.Required("lockedIsland", &UIMain_Main::m_LockedIsland);
    schema.Field("onNext", &UIMain_Main::m_OnNext);
    schema.Field("onPrev", &UIMain_Main::m_OnPrev);
    schema.Operation("OnClick_Next", &UIMain_Main::OnClick_Next);
    schema.Operation("OnClick_Prev", &UIMain_Main::OnClick_Prev);
    schema.Operation("OnClick_Battle", &UIMain_Main::OnClick_Battle);
    schema.Operation("OnClick_Rate", &UIMain_Main::OnClick_Rate);
    schema.Operation("OnClick_Mission", &UIMain_Main::OnClick_Mission);
    schema.Operation("OnClick_DailyReward", &UIMain_Main::OnClick_DailyReward);
}

// The id is chosen here and not in OnShow, so a later show keeps the page that the player left.
// ShowChapter is also the language listener, as it rebuilds both labels from the id.
void UIMain_Main::OnInit() {
    m_ChapterNumber = MenuChapters::LastUnlocked();
    ShowChapter();
    Engine::Localization::Get().OnLanguageChanged().Add({this, &UIMain_Main::ShowChapter});
}

void UIMain_Main::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    // The price is kept because OnClick_Battle checks and subtracts this same number, which
    // therefore matches the one on the button.
    m_StaminaBattleConsume = Database::S()->General().Int(ConfigKey::StaminaBattleConsume);
    m_TmpBattleStamina->SetFormat("x{0}", m_StaminaBattleConsume);
}

void UIMain_Main::PageTo(int chapterId) {
    // With 5 chapters the ids run from 0 to 4: a step on from 4 asks for 5 and is dropped, with no
    // change and no call to the listeners.
    if (chapterId < 0 || chapterId >= GameData::S()->ChapterBag.Count()) {
        return;
    }
    // The direction has to be read before the id is overwritten; afterwards the two would be equal
    // and m_OnPrev would be picked every time.
    Engine::Calls<>& onPaged = chapterId > m_ChapterNumber ? m_OnNext : m_OnPrev;
    m_ChapterNumber = chapterId;
    ShowChapter();
    onPaged();
}

void UIMain_Main::ShowChapter() const {
    MenuChapters::ShowName(m_ChapterNumber, *m_TmpChapterNumber, *m_TmpChapter);
    const ChapterSave* chapter = GameData::S()->ChapterBag.GetChapter(m_ChapterNumber);
    // A chapter without a record counts as locked. The comparison relies on the order of
    // ChapterStatus: the values from Open upwards are playable.
    const bool isOpen = chapter && chapter->Status >= ChapterStatus::Open;
    m_BattleButton->SetActive(isOpen);
    m_LockedNotice->SetActive(!isOpen);
    m_LockedIsland->SetActive(!isOpen);
}

void UIMain_Main::OnClick_Battle() const {
    GameData& player = *GameData::S();
    if (player.Stamina.Amount < m_StaminaBattleConsume) {
        OpenUI<UIMain_StaminaShop>();
        return;
    }
    player.Stamina.Subtract(m_StaminaBattleConsume, true);
    player.ChapterBag.CurrentChapter = m_ChapterNumber;
    OpenUI<Core::UILoading>(nullptr, {Constant::SCENE_GAME});
}

void UIMain_Main::OnClick_Rate() const {
    App::Rate()->OpenStoreReview(ServiceSettings::Get().applicationId);
}

void UIMain_Main::OnClick_Mission() const {
    OpenUI<UIMain_Mission>();
}

void UIMain_Main::OnClick_DailyReward() const {
    OpenUI<UIMain_DailyReward>();
}
