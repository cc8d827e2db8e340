#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Signal.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoStream.h"

namespace Engine {

/// Plays a video in real time, for a `VideoImage` to show. Its notices come from its frame callback, never from inside
/// a call. A missing or damaged file is logged as a warning, stops the player and shows nothing. Disabling stops it
/// too.
///
/// Its pictures are decoded on a thread of their own, from the frame in which it starts to prepare: it is prepared in
/// the next one, so that the first picture has had the time between them to be decoded.
class VideoPlayer final : public Component {
public:
    static void Describe(Schema<VideoPlayer>& schema);

    /// Below `content/videos/`, with its extension: "Offer_0.mp4". Setting it stops the player.
    const std::string& File() const { return m_File; }
    void SetFile(std::string file);

    bool Loops() const { return m_Loops; }
    void SetLoops(bool loops) { m_Loops = loops; }

    /// The first sound track plays as a one-shot of this source, from the next beginning on. With none it is not heard.
    void SetAudioSource(Ref<AudioSource> source) { m_AudioSource = source; }

    /// Opens the file, which ends in `OnPrepared` or `OnError`.
    void Prepare() { m_IsPreparing = true; }
    bool IsPrepared() const { return m_Clip != nullptr; }

    /// Goes on from where it stands, or from the beginning when that is the end. It prepares first if need be.
    void Play();
    void Pause();

    /// Lets go of the file and the picture.
    void Stop();

    /// Back to time 0, playing or not. From the end, that is the next lap, whose first pictures are decoded already.
    void Rewind();

    bool IsPlaying() const { return m_WantsToPlay && IsPrepared(); }

    /// Seconds into the video.
    double Position() const { return m_Position; }

    Signal<>& OnPrepared() { return m_OnPrepared; }

    /// At the end of every lap. Without a loop the player pauses there, on the last picture.
    Signal<>& OnEndReached() { return m_OnEndReached; }

    Signal<const std::string&>& OnError() { return m_OnError; }

    /// The present picture, waiting for it in the rare case that it is not decoded yet. Null unless prepared.
    const Texture* Picture();

private:
    void OnFrame() override;
    void OnDisable() override { Stop(); }

    void StartOpening();
    void FinishOpening();
    void Advance();
    void RestartSound();
    void ReportFailure();

    std::string m_File;
    bool m_Loops = false;
    Ref<AudioSource> m_AudioSource;

    bool m_IsPreparing = false;
    bool m_WantsToPlay = false;
    /// The laps since it was prepared, and the seconds into this one.
    int m_Lap = 0;
    double m_Position = 0.0;
    const VideoClip* m_Clip = nullptr;
    std::unique_ptr<VideoStream> m_Stream;
    std::optional<Texture> m_Picture;
    Ref<Playback> m_Sound;
    /// Waits for the frame callback, since drawing must not call the game.
    std::optional<std::string> m_Failure;

    Signal<> m_OnPrepared;
    Signal<> m_OnEndReached;
    Signal<const std::string&> m_OnError;
};

} // namespace Engine
