#include "engine/animation/AnimationState.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace Engine {
namespace {

/// Only an absurd speed or step gets this far, and it must not hang the game.
constexpr int MostLapsAtOnce = 10000;

} // namespace

void AnimationState::Set(const RigAnimation& animation, bool loop) {
    // When a fade is cut short, the next one starts from whichever of its two poses showed more.
    const std::optional<Fade> fade = CurrentFade();
    const bool fades = m_Current && m_WasShown;
    if (fades && (!fade || fade->weight < 0.5f)) {
        m_FadeFrom = *m_Current;
    }
    m_FadeLeft = fades ? animation.fade : 0.0f;

    m_Current = TrackEntry{&animation, loop};
    m_NextCue = 0;
    m_IsAtEnd = false;
    ++m_Turn;
    ++m_Revision;
}

void AnimationState::Clear() {
    m_Current.reset();
    ++m_Turn;
    ForgetShownPose();
}

void AnimationState::SetSpeed(float speed) {
    if (!(speed >= 0.0f) || std::isinf(speed)) {
        Fail("an animation cannot play at speed {}", speed);
    }
    m_Speed = speed;
}

void AnimationState::Advance(float seconds, Lifetime lifetime) {
    if (!m_Current) {
        return;
    }
    ++m_Turn;
    m_WasShown = true;
    float left = std::fmax(seconds * m_Speed, 0.0f);
    if (m_FadeLeft > 0.0f) {
        m_FadeLeft = std::max(m_FadeLeft - left, 0.0f);
        ++m_Revision;
    }

    const float length = m_Current->animation->clip.length;
    for (int lap = 0; lap < MostLapsAtOnce; ++lap) {
        if (m_IsAtEnd) {
            if (!m_Current->loop || left == 0.0f) {
                return;
            }
            m_IsAtEnd = false;
            m_NextCue = 0;
            Seek(0.0f);
        }
        const float reach = m_Current->time + left;
        // A loop without length makes one lap in each advance.
        if (!PlayTo(std::min(reach, length), lifetime) || reach < length || !Complete(lifetime) || length == 0.0f) {
            return;
        }
        left = reach - length;
    }
}

bool AnimationState::PlayTo(float time, Lifetime lifetime) {
    const std::uint32_t turn = m_Turn;
    const std::vector<RigAnimation::Cue>& cues = m_Current->animation->cues;
    while (m_NextCue < cues.size() && cues[m_NextCue].time <= time) {
        const RigAnimation::Cue& cue = cues[m_NextCue++];
        Seek(cue.time);
        // A copy, so that every listener hears of the same play, whatever an earlier one has set.
        m_OnEvent(TrackEntry(*m_Current), *cue.event);
        if (m_Turn != turn || !lifetime.IsAlive()) {
            return false;
        }
    }
    Seek(time);
    return true;
}

bool AnimationState::Complete(Lifetime lifetime) {
    const std::uint32_t turn = m_Turn;
    m_IsAtEnd = true;
    m_Current->isComplete = true;
    m_OnComplete(TrackEntry(*m_Current));
    return m_Turn == turn && lifetime.IsAlive();
}

void AnimationState::Seek(float time) {
    if (m_Current->time != time) {
        m_Current->time = time;
        ++m_Revision;
    }
}

std::optional<AnimationState::Fade> AnimationState::CurrentFade() const {
    if (m_FadeLeft == 0.0f) {
        return std::nullopt;
    }
    return Fade{m_FadeFrom, m_FadeLeft / m_Current->animation->fade};
}

void AnimationState::ForgetShownPose() {
    m_WasShown = false;
    m_FadeLeft = 0.0f;
    ++m_Revision;
}

} // namespace Engine
