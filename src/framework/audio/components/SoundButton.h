#pragma once

#include "engine/ui/Button.h"

/// A button that clicks audibly, even when it is not interactable. In a scene without a host it is silent.
class SoundButton : public Engine::Button {
public:
    static void Describe(Engine::Schema<SoundButton>& schema);

    /// The switch for all buttons; on at first.
    static bool EnableSoundButton();
    static void SetEnableSoundButton(bool enable);

    /// A whole resource path, for buttons without a sound of their own; empty at first.
    static const std::string& DefaultClickSound();
    static void SetDefaultClickSound(std::string path);

    bool IsSoundEnable() const { return m_IsSoundEnable; }
    void SetSoundEnable(bool enable) { m_IsSoundEnable = enable; }

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnValidate() const override;

    /// Empty when it has none to play.
    std::string ClickSoundPath() const;

    bool m_UseDefaultSound = true;
    bool m_IsSoundEnable = true;
    /// A clip's name under "Audio/UI/".
    std::string m_ClickSound;
};
