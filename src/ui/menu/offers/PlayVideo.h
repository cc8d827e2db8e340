#pragma once

#include "engine/video/VideoPlayer.h"

/// Plays a video by its name, with its sound among the game's sounds. A missing or damaged one shows no picture.
class PlayVideo final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlayVideo>& schema);

    /// `videoFile` is below `content/videos/`, without ".mp4". It starts from its beginning once it is prepared.
    void Play(std::string_view videoFile, bool isLoop);
    void Stop();
    void Pause() { videoPlayer->Pause(); }
    void Resume() { videoPlayer->Play(); }
    void Loop(bool isLoop) { videoPlayer->SetLoops(isLoop); }

private:
    void OnCreate() override;

    void EndReached();
    void EndVideo() { videoPlayer->Rewind(); }

    Engine::Ref<Engine::VideoPlayer> videoPlayer;
};
