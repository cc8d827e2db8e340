/*
 * Drives a video player by file name and sends its sound through the game's sound source when
 * there is one. A finished video goes back to its beginning, unless it loops.
 */
#include "ui/menu/offers/PlayVideo.h"

#include "engine/scene/schema/Schema.h"
#include "framework/audio/AudioMgr.h"
#include "framework/core/GameCore.h"

void PlayVideo::Describe(Engine::Schema<PlayVideo>& schema) {
    schema.Required("videoPlayer", &PlayVideo::videoPlayer);
    schema.Operation("Stop", &PlayVideo::Stop);
    schema.Operation("Pause", &PlayVideo::Pause);
    schema.Operation("Resume", &PlayVideo::Resume);
    schema.Operation("Loop", &PlayVideo::Loop);
}

void PlayVideo::OnCreate() {
    videoPlayer->OnEndReached().Add({this, &PlayVideo::EndReached});
}

void PlayVideo::Play(std::string_view videoFile, bool isLoop) {
    // The extension is added here, so "Offer_3" becomes "Offer_3.mp4" and callers must leave it
    // out.
    videoPlayer->SetFile(std::string(videoFile) + ".mp4");
    Loop(isLoop);
    if (const auto* sounds = GameCore::Audio().GetAudioPlayer<Core::SoundAudioPlayer>()) {
        videoPlayer->SetAudioSource(sounds->GetAudioSource());
    }
    videoPlayer->Play();
}

void PlayVideo::Stop() {
    EndVideo();
    videoPlayer->Stop();
}

void PlayVideo::EndReached() {
    // A looping video goes round by itself, so only a single play is rewound.
    if (!videoPlayer->Loops()) {
        EndVideo();
    }
}
