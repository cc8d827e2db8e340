/*
 * Translates between the switches, which speak of "on", and the audio players, which speak of
 * "mute"; hence the negation in each getter and setter.
 */
#include "ui/SoundSwitches.h"

#include "framework/audio/AudioMgr.h"
#include "framework/core/GameCore.h"

namespace SoundSwitches {

bool IsSoundOn() {
    return !GameCore::Audio().GetAudioPlayer<Core::SoundAudioPlayer>()->Mute();
}

bool IsMusicOn() {
    return !GameCore::Audio().GetAudioPlayer<Core::MusicAudioPlayer>()->Mute();
}

// Both players have to change together, because `IsSoundOn` asks just the first and would
// otherwise speak wrongly for the second.
void SetSound(bool isOn) {
    GameCore::Audio().SetMute<Core::SoundAudioPlayer>(!isOn);
    GameCore::Audio().SetMute<Core::UISoundAudioPlayer>(!isOn);
}

void SetMusic(bool isOn) {
    GameCore::Audio().SetMute<Core::MusicAudioPlayer>(!isOn);
}

void ShowEither(bool isOn, Engine::Object& on, Engine::Object& off) {
    on.SetActive(isOn);
    off.SetActive(!isOn);
}

} // namespace SoundSwitches
