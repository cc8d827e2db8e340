#pragma once

#include "engine/animation/rig/Rig.h"
#include "engine/core/Signal.h"

namespace Engine {

/// One play of an animation.
struct TrackEntry {
    const std::string& Name() const { return animation->name; }

    /// Never null.
    const RigAnimation* animation = nullptr;
    bool loop = false;
    /// Seconds into the present lap.
    float time = 0.0f;
    /// Set once the end has been reached, by a loop too.
    bool isComplete = false;
};

/// The one track of a skeleton: what plays, how far it is, and who is told. It knows nothing of poses.
class AnimationState {
public:
    using EventSignal = Signal<const TrackEntry&, const RigEvent&>;
    using CompleteSignal = Signal<const TrackEntry&>;

    /// What is left on show of a replaced animation.
    struct Fade {
        TrackEntry from;
        float weight = 0.0f;
    };

    /// Null when nothing plays. A finished animation stays current.
    const TrackEntry* Current() const { return m_Current ? &*m_Current : nullptr; }

    /// Starts from the beginning. The animation that it replaces reports nothing more.
    void Set(const RigAnimation& animation, bool loop);

    /// Back to the rest pose, at once.
    void Clear();

    float Speed() const { return m_Speed; }

    /// A negative speed, or one that is no number, is an `Error`.
    void SetSpeed(float speed);

    /// Events come in order of time and before the completion, each with the track standing at its time. A listener
    /// may set another animation, which then starts with the next advance.
    EventSignal& OnEvent() { return m_OnEvent; }
    CompleteSignal& OnComplete() { return m_OnComplete; }

    /// Reports all that lies within `seconds` times the speed. Should a listener end `lifetime`, the track stays at
    /// that notification and goes on from there the next time.
    void Advance(float seconds, Lifetime lifetime = Lifetime::Process());

    std::optional<Fade> CurrentFade() const;

    /// Nothing that has played so far is faded from: for a skeleton that has been out of sight.
    void ForgetShownPose();

    /// Changes whenever the pose may have.
    std::uint32_t Revision() const { return m_Revision; }

private:
    /// Each answers false when a listener has taken over.
    bool PlayTo(float time, Lifetime lifetime);
    bool Complete(Lifetime lifetime);

    void Seek(float time);

    std::optional<TrackEntry> m_Current;
    std::size_t m_NextCue = 0;
    bool m_IsAtEnd = false;
    bool m_WasShown = false;
    float m_Speed = 1.0f;
    std::uint32_t m_Revision = 0;
    /// Counts what overtakes a running advance: a set, a clear or another advance.
    std::uint32_t m_Turn = 0;
    float m_FadeLeft = 0.0f;
    TrackEntry m_FadeFrom;
    EventSignal m_OnEvent;
    CompleteSignal m_OnComplete;
};

} // namespace Engine
