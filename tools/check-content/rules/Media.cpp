/*
 * Loads the fonts, skins, rigs, sounds and videos, with one check for each file, so that a broken
 * one is reported by name and the others are still tried.
 */
#include "check-content/Rules.h"
#include "engine/animation/rig/Rig.h"
#include "engine/audio/AudioClip.h"
#include "engine/gui/GuiSkin.h"
#include "engine/text/Font.h"
#include "engine/video/VideoClip.h"

namespace CheckContent {

void CheckMedia(Report& report) {
    report.LoadAll<Engine::Font>("fonts", ".json");
    report.LoadAll<Engine::GuiSkin>("skins", ".json");
    report.LoadAll<Engine::Rig>("rigs", ".json");
    report.LoadAll<Engine::AudioClip>("audio", ".ogg", "Audio/");
    report.LoadAll<Engine::AudioClip>("audio", ".wav", "Audio/");
    // A video's asset path keeps its extension, which LoadAll would leave out.
    report.CheckAll("videos", ".mp4",
                    [](const std::string& name) { Engine::Assets::Get().Load<Engine::VideoClip>(name + ".mp4"); });
}

} // namespace CheckContent
