/*
 * Holds the battle at a time scale of zero while the menu or one of its confirmations is open. The
 * shared base sets the zero on show, and `ReturnToBattle` closes the view and restores the scale.
 * The menu's replay and home buttons only close it and fire an event, and a confirmation's yes
 * hands over to `BattleExit`; neither way touches the scale here.
 */
#include "ui/battle/results/PauseViews.h"

#include "engine/time/Time.h"
#include "framework/core/GameCore.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/EventMgr.h"
#include "ui/SoundSwitches.h"
#include "ui/battle/BattleExit.h"

using SoundSwitches::ShowEither;

void PausingView::Describe(Engine::Schema<PausingView>& schema) {
    schema.Extends<UIView>();
    schema.Required("chapterTimeScale", &PausingView::m_ChapterTimeScale);
}

void PausingView::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    Engine::Time::SetScale(0.0f);
}

void PausingView::ReturnToBattle() {
    CloseUI();
    // The speed is read from the chapter's variable and not saved on show. A confirmation opened
    // after the menu would have saved the menu's zero, and its "no" would leave the battle frozen.
    Engine::Time::SetScale(m_ChapterTimeScale->Value());
}

// The menu

void UIChapter_Pause::Describe(Engine::Schema<UIChapter_Pause>& schema) {
    schema.Extends<PausingView>();
    schema.Required("iconSoundOn", &UIChapter_Pause::iconSoundOn);
    schema.Required("iconSoundOff", &UIChapter_Pause::iconSoundOff);
    schema.Required("btnSoundOn", &UIChapter_Pause::btnSoundOn);
    schema.Required("btnSoundOff", &UIChapter_Pause::btnSoundOff);
    schema.Required("iconMusicOn", &UIChapter_Pause::iconMusicOn);
    schema.Required("iconMusicOff", &UIChapter_Pause::iconMusicOff);
    schema.Required("btnMusicOn", &UIChapter_Pause::btnMusicOn);
    schema.Required("btnMusicOff", &UIChapter_Pause::btnMusicOff);
    schema.Operation("OnClick_Resume", &UIChapter_Pause::OnClick_Resume);
    schema.Operation("OnClick_Replay", &UIChapter_Pause::OnClick_Replay);
    schema.Operation("OnClick_Home", &UIChapter_Pause::OnClick_Home);
    schema.Operation("ToggleSFX", &UIChapter_Pause::ToggleSFX);
    schema.Operation("ToggleBGM", &UIChapter_Pause::ToggleBGM);
}

void UIChapter_Pause::OnInit() {
    // The flags take over the stored switches before the icons are drawn from them. In the other
    // order the menu would open with the defaults of both flags.
    isSFX = SoundSwitches::IsSoundOn();
    isBGM = SoundSwitches::IsMusicOn();
    UISFX();
    UIBGM();
}

// Does not go through `ReturnToBattle`, since that would let the battle run on behind the
// confirmation.
void UIChapter_Pause::OnClick_Replay() {
    CloseUI();
    GameCore::Event().Fire(this, GameReplayEventArgs::Create());
}

void UIChapter_Pause::OnClick_Home() {
    CloseUI();
    GameCore::Event().Fire(this, GameQuitEventArgs::Create());
}

// Works on the view's own flag, which was read once in `OnInit`: the flag is flipped, the icons
// follow it, and the new value is stored last.
void UIChapter_Pause::ToggleSFX() {
    isSFX = !isSFX;
    UISFX();
    SoundSwitches::SetSound(isSFX);
}

void UIChapter_Pause::ToggleBGM() {
    isBGM = !isBGM;
    UIBGM();
    SoundSwitches::SetMusic(isBGM);
}

void UIChapter_Pause::UISFX() const {
    ShowEither(isSFX, *iconSoundOn, *iconSoundOff);
    ShowEither(isSFX, *btnSoundOn, *btnSoundOff);
}

void UIChapter_Pause::UIBGM() const {
    ShowEither(isBGM, *iconMusicOn, *iconMusicOff);
    ShowEither(isBGM, *btnMusicOn, *btnMusicOff);
}

// The confirmations

void UIChapter_Quit::Describe(Engine::Schema<UIChapter_Quit>& schema) {
    schema.Extends<PausingView>();
    schema.Operation("OnClickYes", &UIChapter_Quit::OnClickYes);
    schema.Operation("OnClickNo", &UIChapter_Quit::OnClickNo);
}

// Leaves without `ReturnToBattle`, so the battle is not set going again before the exit takes
// over.
void UIChapter_Quit::OnClickYes() {
    BattleExit::Quit();
}

void UIChapter_Replay::Describe(Engine::Schema<UIChapter_Replay>& schema) {
    schema.Extends<PausingView>();
    schema.Operation("OnClickYes", &UIChapter_Replay::OnClickYes);
    schema.Operation("OnClickNo", &UIChapter_Replay::OnClickNo);
}

void UIChapter_Replay::OnClickYes() {
    BattleExit::Replay();
}
