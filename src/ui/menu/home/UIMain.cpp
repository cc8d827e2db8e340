/*
 * Writes the last unlocked chapter's labels once at the start and keeps its id for the battle
 * button. It doesn't listen for a change of language, so the labels stay as first written.
 */
#include "ui/menu/home/UIMain.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/core/Constant.h"
#include "player/save/GameData.h"
#include "services/App.h"
#include "services/ServiceSettings.h"
#include "services/store/RateMgr.h"
#include "ui/menu/home/MenuChapters.h"

void UIMain::Describe(Engine::Schema<UIMain>& schema) {
    schema.Required("tmpChapterNumber", &UIMain::m_TmpChapterNumber);
    schema.Required("tmpChapter", &UIMain::m_TmpChapter);
    schema.Operation("OnClick_Battle", &UIMain::OnClick_Battle);
    schema.Operation("OnClick_Rate", &UIMain::OnClick_Rate);
}

void UIMain::OnStart() {
    m_LastChapterUnlocked = MenuChapters::LastUnlocked();
    MenuChapters::ShowName(m_LastChapterUnlocked, *m_TmpChapterNumber, *m_TmpChapter);
}

void UIMain::OnClick_Battle() const {
    // The chapter goes through the save, not as an argument of the load, so it has to be set
    // first.
    GameData::S()->ChapterBag.CurrentChapter = m_LastChapterUnlocked;
    Engine::Scenes::Get().Load(Constant::SCENE_GAME);
}

void UIMain::OnClick_Rate() const {
    App::Rate()->OpenStoreReview(ServiceSettings::Get().applicationId);
}
