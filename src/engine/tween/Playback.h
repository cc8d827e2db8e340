#pragma once

#include "engine/tween/Tween.h"

#include <cstdint>

namespace Engine::Detail {

/// The clock behind a `Tween` handle: delay, loops and completion. By itself it shows nothing, and so serves as a
/// sequence's callback.
class Playback {
public:
    /// Rounding in a sum of frame times must not cost a whole extra frame.
    static constexpr double Tolerance = 1e-6;

    struct Settings {
        Ease ease = Ease::Linear;
        double delay = 0.0;
        int loops = 1;
        Loop loopKind = Loop::Restart;
        bool isRealTime = false;
        bool isPaused = false;
        Lifetime lifetime = Lifetime::Process();
        Action onComplete;
    };

    Playback(TweenOwner owner, double length);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    virtual ~Playback() = default;

    bool IsActive() const;
    bool HasBegun() const { return m_HasBegun; }

    /// The delay and all loops.
    double TotalLength() const { return settings.delay + m_Length * settings.loops; }
    virtual bool HasKnownLength() const { return settings.loops != Tween::Endless; }

    /// From now on `sequence` owns it and moves it with `Seek`.
    void NestIn(const Playback& sequence) { m_Sequence = &sequence; }
    bool IsNested() const { return m_Sequence != nullptr; }

    /// Takes this frame's time.
    void Step();
    void Complete();
    void Kill() { m_IsOver = true; }

    /// Shows the state at a time since its creation, and answers whether that is the end.
    bool Seek(double time);

    Settings settings;

protected:
    /// Of one loop.
    double Length() const { return m_Length; }
    void SetLength(double seconds) { m_Length = seconds; }

private:
    /// Once, when the delay is over.
    virtual void Begin() {}

    /// `progress` is eased, and may overshoot 0 and 1.
    virtual void Show(float /*progress*/) {}

    /// This many loops have ended since the last `Show`, the first of them being `loop`.
    virtual void PassLoops(std::int64_t /*loop*/, std::int64_t /*count*/) {}

    void Run();
    bool SeekEnd();
    void BeginOnce();
    std::string Place() const;

    TweenOwner m_Owner;
    const Playback* m_Sequence = nullptr;
    double m_Length = 0.0;
    double m_Elapsed = 0.0;
    std::int64_t m_Loop = 0;
    std::int64_t m_CreationFrame = 0;
    bool m_HasBegun = false;
    bool m_IsRunning = false;
    bool m_IsRushed = false;
    bool m_IsOver = false;
};

/// A length of time that is negative or no number counts as 0.
inline double AsDuration(float seconds) {
    return seconds > 0.0f ? seconds : 0.0;
}

} // namespace Engine::Detail
