#pragma once

#include "framework/views/UIView.h"

/// The menu's settings: switches for sound and music, the way to the language list, and the players' group page.
/// The switches are the audio players' own mute states, which they keep from run to run.
class UIMain_Setting final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIMain_Setting>& schema);

    /// Bound to the switches, with the state that they turn to. Sound covers the game's and the interface's sounds.
    void OnClick_ChangeSound(bool isSound) const;
    void OnClick_ChangeMusic(bool isMusic) const;

    void OnClick_ChangeLanguage() const;

    /// Opens the group page in the social network's app, and in the browser too, for a phone without that app.
    void OnClick_ContactUs() const;

    void UISound(bool isSound) const;
    void UIMusic(bool isMusic) const;

private:
    void OnInit() override;

    Engine::Ref<Engine::Object> m_IconSoundOn;
    Engine::Ref<Engine::Object> m_IconSoundOff;
    Engine::Ref<Engine::Object> m_BtnSoundOn;
    Engine::Ref<Engine::Object> m_BtnSoundOff;
    Engine::Ref<Engine::Object> m_IconMusicOn;
    Engine::Ref<Engine::Object> m_IconMusicOff;
    Engine::Ref<Engine::Object> m_BtnMusicOn;
    Engine::Ref<Engine::Object> m_BtnMusicOff;
    /// Hidden while the settings name no group page.
    Engine::Ref<Engine::Object> m_ContactUs;
};
