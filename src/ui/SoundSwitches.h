#pragma once

namespace Engine {
class Object;
} // namespace Engine

/// What the screens with switches for sound and music have in common. Sound is the game's and the interface's alike,
/// but only the game's player tells whether it is on.
namespace SoundSwitches {

bool IsSoundOn();
bool IsMusicOn();

/// The players remember it for the next run.
void SetSound(bool isOn);
void SetMusic(bool isOn);

/// Shows `on` or `off`, and hides the other.
void ShowEither(bool isOn, Engine::Object& on, Engine::Object& off);

} // namespace SoundSwitches
