#include "engine/video/VideoPlayer.h"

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
    if (std::exchange(m_WantsToPlay, true)) {
        return;
    }
    if (!m_Clip) {
        Prepare();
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
    m_Clip = nullptr;
    m_Decoder.reset();
    m_Picture.reset();
    m_Failure.reset();
    Rewind();
}

void VideoPlayer::Rewind() {
    m_Position = 0.0;
    RestartSound();
}

const Texture* VideoPlayer::Picture() {
    if (!m_Clip || m_Failure) {
        return nullptr;
    }
    try {
        if (!m_Decoder) {
            m_Decoder = VideoDecoder::Open(m_Clip->file);
        }
        if (const std::optional<VideoDecoder::Frame> frame = m_Decoder->FrameAt(m_Position)) {
            if (!m_Picture) {
                m_Picture.emplace(Texture::ForVideo(m_Decoder->GetInfo().size));
            }
            m_Picture->UpdateVideo(frame->y, frame->u, frame->v);
        }
        return &m_Picture.value();
    } catch (const Error& error) {
        m_Failure = error.what();
        return nullptr;
    }
}

void VideoPlayer::OnFrame() {
    if (m_Failure) {
        ReportFailure();
    } else if (m_IsPreparing) {
        Open();
    } else if (IsPlaying()) {
        Advance();
    }
}

void VideoPlayer::Open() {
    m_IsPreparing = false;
    try {
        m_Clip = &Assets::Get().Load<VideoClip>(m_File);
    } catch (const Error& error) {
        m_Failure = error.what();
        ReportFailure();
        return;
    }
    Rewind();
    m_OnPrepared();
}

void VideoPlayer::Advance() {
    const double length = m_Clip->info.length;
    m_Position += Time::RealDelta();
    if (m_Position < length) {
        return;
    }
    m_Position = m_Loops ? std::fmod(m_Position, length) : length;
    m_WantsToPlay = m_Loops;
    // A track is seldom exactly as long as its pictures, so a sound that looped by itself would drift away from them.
    RestartSound();
    m_OnEndReached();
}

void VideoPlayer::RestartSound() {
    if (m_Sound) {
        m_Sound->Stop();
    }
    if (IsPlaying() && m_Clip->sound && m_AudioSource) {
        m_Sound = m_AudioSource->PlayOneShot(*m_Clip->sound);
    }
}

void VideoPlayer::ReportFailure() {
    const std::string message = fmt::format("videos/{}: {}", m_File, *m_Failure);
    Stop();
    Log::Warning("{}", message);
    m_OnError(message);
}

} // namespace Engine
