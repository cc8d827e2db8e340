#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ease.h"
#include "engine/scene/Component.h"

#include <concepts>
#include <functional>
#include <memory>

namespace Engine {

namespace Detail {
class Playback;
class Timeline;
} // namespace Detail

/// What a tween ends with, and whose path names it in the log.
struct TweenOwner {
    /// Until it is destroyed: deactivation does not stop a tween.
    TweenOwner(const Component* component) : lifetime(component->UntilDestroyed()), object(component->GetObject()) {}
    TweenOwner(const Object* owner) : lifetime(owner->UntilDestroyed()), object(owner) {}
    TweenOwner(Lifetime span) : lifetime(span) {}

    Lifetime lifetime;
    Ref<const Object> object;
};

/// `Yoyo` plays every second loop backwards.
enum class Loop { Restart, Yoyo };

template <class T>
concept Fadable = std::derived_from<T, Component> && requires(T& target) { target.SetAlpha(target.Alpha()); };

/// The handle of a value that changes over time:
///
///     m_Fade = Tween::Fade(*m_Group, 0.0f, 1.0f).SetEase(Ease::OutQuart).SetRealTime().OnComplete({this,
///     &Toast::Close}); co_await Tween::Scale(GetObject(), Vec2(1.2f), 0.2f).SetLoops(2, Loop::Yoyo);
///
/// A tween plays by itself from the next frame on: once, linearly and in game time unless told otherwise. An exception
/// from its setter or a callback is logged and ends it. Every operation is harmless once it has ended, and on an empty
/// handle; dropping the handle does not stop it.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;

    // The setter is not called once the owner is gone, so it may capture the owner.

    static Tween Value(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> setter);
    static Tween Value(TweenOwner owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> setter);
    static Tween Value(TweenOwner owner, Color from, Color to, float seconds, std::function<void(Color)> setter);

    // These belong to their target, and start from whatever it has when they begin, which is after their delay.

    static Tween Move(Object& object, Vec2 position, float seconds);
    static Tween LocalMove(Object& object, Vec2 position, float seconds);
    static Tween Scale(Object& object, Vec2 scale, float seconds);

    /// The local rotation, through every degree in between: from 0 to 360 is a full turn.
    static Tween Rotate(Object& object, float degrees, float seconds);

    /// Takes as long as the distance asks for, so it cannot be part of a `Sequence`. It never arrives at speed 0.
    static Tween MoveAtSpeed(Object& object, Vec2 position, float unitsPerSecond);

    template <Fadable Target>
    static Tween Fade(Target& target, float alpha, float seconds) {
        return Property(
            &target, [&target] { return target.Alpha(); }, alpha, seconds,
            [&target](float value) { target.SetAlpha(value); });
    }

    /// Any other number that starts from its value of the moment.
    static Tween Property(TweenOwner owner, std::function<float()> getter, float to, float seconds,
                          std::function<void(float)> setter);

    // Settings, to be made before the first step.

    Tween SetEase(Ease ease) const;

    /// Waited once, ahead of the first loop.
    Tween SetDelay(float seconds) const;

    /// `count` runs in all, at least one, or `Endless`.
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;

    /// Ignores the time scale.
    Tween SetRealTime(bool isRealTime = true) const;

    /// It also ends, without completing, with this lifetime: as a rule `WhileActive()`.
    Tween SetLifetime(Lifetime lifetime) const;

    /// Called once, after the last value is set. The tween is no longer active by then.
    Tween OnComplete(Action action) const;

    /// Until it completes, is killed or loses its owner. Also true while paused.
    bool IsActive() const;
    bool IsPlaying() const;

    void Pause() const;
    void Play() const;

    /// Stops where it is, without completing.
    void Kill() const;

    /// Jumps to the end and completes inside the call. An endless tween ends as its first loop does.
    void Complete() const;

    /// Goes on when the tween has ended, however it ended; at once if it already has.
    Routine operator co_await() const;

    /// The number of active tweens. A sequence counts as one.
    static int Count();

protected:
    /// Starts it.
    explicit Tween(std::shared_ptr<Detail::Playback> playback);

    /// Null once it has ended.
    std::shared_ptr<Detail::Playback> Active() const;

private:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Detail::Playback> m_Playback;
};

/// Tweens and callbacks on one time line, itself a tween. Lay it out first, then make its settings:
///
///     m_Flight = Sequence(this).Append(Tween::Move(piece, away, 0.5f)).AppendInterval(0.2f)
///                    .Append(Tween::Move(piece, counter, 1.0f)).SetRealTime().OnComplete({this, &Coin::Collect});
///
/// A tween that is added keeps its ease, delay, loops and completion, and follows the sequence's clock from then on;
/// its own handle can only kill it. Adding one that is endless, has begun or is in a sequence already is an `Error`.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(TweenOwner owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;

    /// Begins together with what was appended last.
    Sequence Join(const Tween& tween) const;

    /// Begins this many seconds into the sequence.
    Sequence Insert(float seconds, const Tween& tween) const;
    Sequence InsertCallback(float seconds, Action action) const;

private:
    /// Null once it has ended.
    Detail::Timeline* Line() const;

    template <class Start>
    Sequence Add(const Tween& tween, Start start) const;
};

} // namespace Engine
