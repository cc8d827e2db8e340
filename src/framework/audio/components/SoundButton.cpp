/*
 * Adds a click sound to a button. A click plays only if the button's own switch and the one shared
 * by all buttons are on and a host exists. The path comes from the button's own clip or else from
 * the shared default.
 */
#include "framework/audio/components/SoundButton.h"

#include "framework/audio/AudioMgr.h"
#include "framework/core/GameCore.h"

namespace {

// One instance serves every button, so a change takes effect at the next click.
struct AllButtons : Engine::Facility<AllButtons> {
    bool enableSoundButton = true;
    std::string defaultClickSound;
};

} // namespace

void SoundButton::Describe(Engine::Schema<SoundButton>& schema) {
    schema.Extends<Button>();
    schema.Field("useDefaultSound", &SoundButton::m_UseDefaultSound);
    schema.Field("isSoundEnable", &SoundButton::m_IsSoundEnable);
    schema.Field("clickSound", &SoundButton::m_ClickSound);
}

bool SoundButton::EnableSoundButton() {
    return AllButtons::Get().enableSoundButton;
}

void SoundButton::SetEnableSoundButton(bool enable) {
    AllButtons::Get().enableSoundButton = enable;
}

const std::string& SoundButton::DefaultClickSound() {
    return AllButtons::Get().defaultClickSound;
}

void SoundButton::SetDefaultClickSound(std::string path) {
    AllButtons::Get().defaultClickSound = std::move(path);
}

void SoundButton::OnPointerClick(const Engine::PointerEvent& event) {
    // The button's ordinary click handling runs first, whether or not a sound follows.
    Button::OnPointerClick(event);
    if (m_IsSoundEnable && EnableSoundButton() && GameCore::Self()) {
        GameCore::Audio().UISoundPlay(ClickSoundPath());
    }
}

void SoundButton::OnValidate() const {
    if (!m_ClickSound.empty()) {
        Engine::Assets::Get().Load<Engine::AudioClip>(ClickSoundPath());
    }
}

// An own clip wins even when m_UseDefaultSound is set: "tap" becomes "Audio/UI/tap". The default
// is used as it stands, so it has to be a full path.
std::string SoundButton::ClickSoundPath() const {
    if (!m_ClickSound.empty()) {
        return "Audio/UI/" + m_ClickSound;
    }
    return m_UseDefaultSound ? DefaultClickSound() : "";
}
