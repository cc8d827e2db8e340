/*
 * Switches sound and music, and leads to the language list and the group page. The state of the
 * switches is not held here: OnInit reads it from SoundSwitches to draw the icons and buttons, and
 * a tap on a switch redraws them from the state it brings before passing that on to SoundSwitches.
 * Drawing and setting are separate steps, so a call to UISound or UIMusic alone changes only the
 * look.
 */
#include "ui/menu/settings/UIMain_Setting.h"

#include "engine/services/LinkOpener.h"
#include "engine/time/Time.h"
#include "services/ServiceSettings.h"
#include "ui/SoundSwitches.h"
#include "ui/menu/settings/UIMain_Language.h"

using SoundSwitches::ShowEither;

namespace {

/// The web address follows the app's unless this much time has gone by. The frame's clock stands still within a call,
/// so both are always requested, one after the other.
constexpr double WebAddressDelay = 1.0;

} // namespace

void UIMain_Setting::Describe(Engine::Schema<UIMain_Setting>& schema) {
    schema.Extends<UIView>();
    schema.Required("iconSoundOn", &UIMain_Setting::m_IconSoundOn);
    schema.Required("iconSoundOff", &UIMain_Setting::m_IconSoundOff);
    schema.Required("btnSoundOn", &UIMain_Setting::m_BtnSoundOn);
    schema.Required("btnSoundOff", &UIMain_Setting::m_BtnSoundOff);
    schema.Required("iconMusicOn", &UIMain_Setting::m_IconMusicOn);
    schema.Required("iconMusicOff", &UIMain_Setting::m_IconMusicOff);
    schema.Required("btnMusicOn", &UIMain_Setting::m_BtnMusicOn);
    schema.Required("btnMusicOff", &UIMain_Setting::m_BtnMusicOff);
    // A plain field, which OnInit tests before use. The eight objects above are required, because
    // UISound and UIMusic dereference them without a test.
    schema.Field("contactUs", &UIMain_Setting::m_ContactUs);
    schema.Operation("OnClick_ChangeSound", &UIMain_Setting::OnClick_ChangeSound);
    schema.Operation("OnClick_ChangeMusic", &UIMain_Setting::OnClick_ChangeMusic);
    schema.Operation("OnClick_ChangeLanguage", &UIMain_Setting::OnClick_ChangeLanguage);
    schema.Operation("OnClick_ContactUs", &UIMain_Setting::OnClick_ContactUs);
}

// Calls only the drawing halves, so setting up the view changes neither switch.
void UIMain_Setting::OnInit() {
    // The interface's sounds follow the switch, but what they are set to by other means does not show.
    UISound(SoundSwitches::IsSoundOn());
    UIMusic(SoundSwitches::IsMusicOn());
    if (m_ContactUs) {
        const ServiceSettings& settings = ServiceSettings::Get();
        // One address of the two is enough to show the button, as OnClick_ContactUs skips an empty
        // one.
        m_ContactUs->SetActive(!settings.groupAppAddress.empty() || !settings.groupWebAddress.empty());
    }
}

// The icons and the buttons take the same flag, so the two pairs cannot disagree.
void UIMain_Setting::UISound(bool isSound) const {
    ShowEither(isSound, *m_IconSoundOn, *m_IconSoundOff);
    ShowEither(isSound, *m_BtnSoundOn, *m_BtnSoundOff);
}

void UIMain_Setting::UIMusic(bool isMusic) const {
    ShowEither(isMusic, *m_IconMusicOn, *m_IconMusicOff);
    ShowEither(isMusic, *m_BtnMusicOn, *m_BtnMusicOff);
}

void UIMain_Setting::OnClick_ChangeSound(bool isSound) const {
    UISound(isSound);
    SoundSwitches::SetSound(isSound);
}

// The argument is the state to turn to, not a request to toggle, so a repeated call with the same
// value leaves the music as it is.
void UIMain_Setting::OnClick_ChangeMusic(bool isMusic) const {
    UIMusic(isMusic);
    SoundSwitches::SetMusic(isMusic);
}

void UIMain_Setting::OnClick_ChangeLanguage() const {
    OpenUI<UIMain_Language>();
}

void UIMain_Setting::OnClick_ContactUs() const {
    const ServiceSettings& settings = ServiceSettings::Get();
    const double before = Engine::Time::Elapsed();
    if (!settings.groupAppAddress.empty()) {
        Engine::LinkOpener::Get().Open(settings.groupAppAddress);
    }
    // With the clock at 20.0 in both readings the difference is 0.0, which is within the limit of
    // 1.0, so the web address opens as well. An empty app address changes nothing about this test.
    if (!settings.groupWebAddress.empty() && Engine::Time::Elapsed() - before <= WebAddressDelay) {
        Engine::LinkOpener::Get().Open(settings.groupWebAddress);
    }
}
