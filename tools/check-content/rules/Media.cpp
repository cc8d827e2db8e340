#include "check-content/Rules.h"
#include "engine/audio/AudioClip.h"
#include "engine/text/Font.h"

namespace CheckContent {

void CheckMedia(Report& report) {
    report.LoadAll<Engine::Font>("fonts", ".json");
    report.LoadAll<Engine::AudioClip>("audio", ".ogg", "Audio/");
    report.LoadAll<Engine::AudioClip>("audio", ".wav", "Audio/");
}

} // namespace CheckContent
