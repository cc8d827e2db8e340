#pragma once

#include "engine/scene/Variable.h"
#include "framework/views/UIView.h"

/// A pop-up under which the battle stands still.
class PausingView : public Core::UIView {
public:
    static void Describe(Engine::Schema<PausingView>& schema);

    /// Closes it, and the battle goes on at the speed that the player had chosen.
    void ReturnToBattle();

protected:
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;

private:
    Engine::Variable<float>* m_ChapterTimeScale = nullptr;
};

/// The pause menu, with the switches for sound and music.
class UIChapter_Pause final : public PausingView {
public:
    static void Describe(Engine::Schema<UIChapter_Pause>& schema);

    void OnClick_Resume() { ReturnToBattle(); }

    /// These two make way for their confirmation. The battle stays paused.
    void OnClick_Replay();
    void OnClick_Home();

    /// For the sounds of the game and of the interface alike.
    void ToggleSFX();
    void ToggleBGM();

private:
    void OnInit() override;

    void UISFX() const;
    void UIBGM() const;

    Engine::Ref<Engine::Object> iconSoundOn;
    Engine::Ref<Engine::Object> iconSoundOff;
    Engine::Ref<Engine::Object> btnSoundOn;
    Engine::Ref<Engine::Object> btnSoundOff;
    Engine::Ref<Engine::Object> iconMusicOn;
    Engine::Ref<Engine::Object> iconMusicOff;
    Engine::Ref<Engine::Object> btnMusicOn;
    Engine::Ref<Engine::Object> btnMusicOff;

    bool isSFX = true;
    bool isBGM = true;
};

/// Asks before the battle is given up for the menu. Its stamina is not returned.
class UIChapter_Quit final : public PausingView {
public:
    static void Describe(Engine::Schema<UIChapter_Quit>& schema);

    void OnClickYes();
    void OnClickNo() { ReturnToBattle(); }
};

/// Asks before the battle is given up for a fresh start of its chapter.
class UIChapter_Replay final : public PausingView {
public:
    static void Describe(Engine::Schema<UIChapter_Replay>& schema);

    void OnClickYes();
    void OnClickNo() { ReturnToBattle(); }
};
