/*
 * Plays a video file by a clock of its own and keeps the sound in step with it. OnFrame takes one
 * step a frame: it reports a failure, starts opening the file, finishes opening it, or moves the
 * position on. Picture asks the stream for the image at the current lap and position and uploads
 * it to one texture. Play may be called before the file is open, as m_WantsToPlay remembers the
 * wish.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Engine {

void VideoPlayer::Describe(Schema<VideoPlayer>& schema) {
    schema.Extends<Component>();
    schema.Field("file", &VideoPlayer::m_File);
    schema.Field("loops", &VideoPlayer::m_Loops);
    schema.Field("audioSource", &VideoPlayer::m_AudioSource);
    schema.Operation("Play", &VideoPlayer::Play);
    schema.Operation("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::SetFile(std::string file) {
    Stop();
    m_File = std::move(file);
}

void VideoPlayer::Play() {
    // A second Play changes nothing. While the file is still being opened, setting the flag is
    // enough, since FinishOpening goes through Rewind.
    if (std::exchange(m_WantsToPlay, true)) {
        return;
    }
    if (!m_Clip) {
        if (!m_Stream) {
            Prepare();
        }
    } else if (m_Position == 0.0 || m_Position >= m_Clip->info.length) {
        Rewind();
    } else if (m_Sound) {
        m_Sound->Resume();
    }
}

void VideoPlayer::Pause() {
    m_WantsToPlay = false;
    if (m_Sound) {
        m_Sound->Pause();
    }
}

void VideoPlayer::Stop() {
    m_IsPreparing = false;
    m_WantsToPlay = false;
    // Cleared before Rewind, which would otherwise count a lap for a video stopped at its end.
    m_Clip = nullptr;
    m_Stream.reset();
    m_Picture.reset();
    m_Failure.reset();
    m_Lap = 0;
    Rewind();
}

void VideoPlayer::Rewind() {
    // Starting over from the end counts as a new lap, so the time given to the stream moves on
    // although the position falls back to 0.
    if (m_Clip && m_Position >= m_Clip->info.length) {
        ++m_Lap;
    }
    m_Position = 0.0;
    RestartSound();
}

const Texture* VideoPlayer::Picture() {
    if (!m_Clip || m_Failure) {
        return nullptr;
    }
    try {
        // Null leaves the texture as it was, so the last picture stays.
        if (const VideoStream::Picture* picture = m_Stream->At({m_Lap, m_Position})) {
            const Int2 size = m_Stream->Info().size;
            if (!m_Picture) {
                m_Picture.emplace(Texture::ForVideo(size));
            }
            const auto plane = [&](std::size_t index) {
                // The two colour planes have half the width, rounded up: a picture 1281 wide has
                // lines of 641 bytes.
                return Texture::Plane{picture->planes[index].data(), index == 0 ? size.x : (size.x + 1) / 2};
            };
            m_Picture->UpdateVideo(plane(0), plane(1), plane(2));
        }
        return &m_Picture.value();
    } catch (const Error& error) {
        // Only noted here, as this is called while drawing. OnFrame reports it, which stops the
        // player and calls the handlers.
        m_Failure = error.what();
        return nullptr;
    }
}

void VideoPlayer::OnFrame() {
    if (m_Failure) {
        ReportFailure();
    } else if (m_IsPreparing) {
        StartOpening();
    } else if (m_Stream && !m_Clip) {
        FinishOpening();
    } else if (IsPlaying()) {
        Advance();
    }
}

void VideoPlayer::StartOpening() {
    // m_WantsToPlay is left alone, so that a Play that came before the opening still counts.
    m_IsPreparing = false;
    m_Clip = nullptr;
    m_Picture.reset();
    m_Lap = 0;
    m_Position = 0.0;
    try {
        const std::optional<std::string> file = Content::Get().Locate("videos/" + m_File);
        if (!file) {
            Fail("there is no such file");
        }
        m_Stream = std::make_unique<VideoStream>(*file);
    } catch (const Error& error) {
        m_Failure = error.what();
        ReportFailure();
    }
}

void VideoPlayer::FinishOpening() {
    try {
        m_Stream->Info();
        // Its headers are read once more, but the plugin and the file are at hand by now.
        m_Clip = &Assets::Get().Load<VideoClip>(m_File);
    } catch (const Error& error) {
        m_Failure = error.what();
        ReportFailure();
        return;
    }
    // Comes before the handlers, which thus find the clip set and the position at 0.
    Rewind();
    m_OnPrepared();
}

void VideoPlayer::Advance() {
    const double length = m_Clip->info.length;
    m_Position += Time::RealDelta();
    if (m_Position < length) {
        return;
    }
    if (m_Loops) {
        // One long frame can pass several ends: at length 2, position 5 adds 2 laps and leaves 1.
        m_Lap += static_cast<int>(m_Position / length);
        m_Position = std::fmod(m_Position, length);
    } else {
        // Stays exactly at the end, which is how Play knows to rewind rather than resume.
        m_Position = length;
    }
    // Cleared before the handlers run, so that one of them can call Play without being turned away
    // as already playing.
    m_WantsToPlay = m_Loops;
    // A track is seldom exactly as long as its pictures, so a sound that looped by itself would drift away from them.
    RestartSound();
    m_OnEndReached();
}

void VideoPlayer::RestartSound() {
    if (m_Sound) {
        // The old sound is stopped even if no new one follows, as when the player stops or reaches
        // its end.
        m_Sound->Stop();
    }
    if (IsPlaying() && m_Clip->sound && m_AudioSource) {
        m_Sound = m_AudioSource->PlayOneShot(*m_Clip->sound);
    }
}

void VideoPlayer::ReportFailure() {
    // Put together first, because Stop clears m_Failure. The handlers come last and find a stopped
    // player, on which they can set another file.
    const std::string message = fmt::format("videos/{}: {}", m_File, *m_Failure);
    Stop();
    Log::Warning("{}", message);
    m_OnError(message);
}

} // namespace Engine
