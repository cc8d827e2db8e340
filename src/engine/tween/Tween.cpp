/*
 * Builds the playbacks behind the tween handles and forwards the handle's operations to them. A
 * factory wraps a getter and a setter in a Transition and hands it to the Tween constructor, which
 * registers it with the runner; the runner then steps it each frame. The handle itself holds only
 * a weak reference, so each operation first asks Active for a playback that still runs and does
 * nothing without one.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Playback.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace Engine {
namespace {

using Detail::AsDuration;
using Detail::Playback;

template <class T>
class Transition : public Playback {
public:
    Transition(TweenOwner owner, std::function<T()> getter, T to, float seconds, std::function<void(T)> setter)
        : Playback(owner, AsDuration(seconds)), m_To(to), m_Getter(std::move(getter)), m_Setter(std::move(setter)) {}

protected:
    // Read here rather than at construction, so that the tween starts from the value its target
    // has once the delay is over.
    void Begin() override { m_From = m_Getter(); }

    T m_From{};
    T m_To;

private:
    // Interpolation can miss the end by a rounding error.
    void Show(float progress) override { m_Setter(progress == 1.0f ? m_To : Lerp(m_From, m_To, progress)); }

    std::function<T()> m_Getter;
    std::function<void(T)> m_Setter;
};

// A move whose duration is known only when it begins, since the object may have moved during the
// delay. Until then its length is 0.
class Glide final : public Transition<Vec2> {
public:
    Glide(Object& object, Vec2 to, float speed)
        : Transition(&object, std::bind_front(&Object::Position, &object), to, 0.0f,
                     std::bind_front(&Object::SetPosition, &object)),
          m_Speed(speed) {}

private:
    // Makes Timeline::Insert refuse it, as the sequence needs the total length while it is being
    // laid out.
    bool HasKnownLength() const override { return false; }

    void Begin() override {
        Transition::Begin();
        // A distance of 6 at speed 3 takes 2 s. At distance 0 the length stays 0 and the tween
        // ends at once. With an infinite length the progress stays 0, yet Complete still reaches
        // the target.
        if (const float distance = Distance(m_From, m_To); distance > 0.0f) {
            SetLength(m_Speed > 0.0f ? distance / m_Speed : std::numeric_limits<double>::infinity());
        }
    }

    float m_Speed;
};

template <class T>
std::shared_ptr<Playback> Between(TweenOwner owner, T from, T to, float seconds, std::function<void(T)> setter) {
    // The getter hands back the fixed start, so these tweens go through the same Begin as those
    // that read their target.
    return std::make_shared<Transition<T>>(owner, [from] { return from; }, to, seconds, std::move(setter));
}

template <class T>
std::shared_ptr<Playback> OfObject(Object& object, T (Object::*getter)() const, void (Object::*setter)(T), T to,
                                   float seconds) {
    // The bound functions keep a bare pointer to the object. Making the object the owner as well
    // is what stops the calls once it is destroyed.
    return std::make_shared<Transition<T>>(&object, std::bind_front(getter, &object), to, seconds,
                                           std::bind_front(setter, &object));
}

// Takes the handle by value, because the coroutine outlives the call and needs its own copy. That
// copy is weak, so waiting does not prolong the tween.
Routine UntilEnded(Tween tween) {
    if (tween.IsActive()) {
        co_await Until([tween] { return !tween.IsActive(); });
    }
}

} // namespace

// The weak reference is taken first; the owning one then moves to the runner.
Tween::Tween(std::shared_ptr<Playback> playback) : m_Playback(playback) {
    TweenRunner::Get().Add(std::move(playback));
}

Tween Tween::Value(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> setter) {
    return Tween(Between(owner, from, to, seconds, std::move(setter)));
}

Tween Tween::Value(TweenOwner owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> setter) {
    return Tween(Between(owner, from, to, seconds, std::move(setter)));
}

Tween Tween::Value(TweenOwner owner, Color from, Color to, float seconds, std::function<void(Color)> setter) {
    return Tween(Between(owner, from, to, seconds, std::move(setter)));
}

Tween Tween::Move(Object& object, Vec2 position, float seconds) {
    return Tween(OfObject(object, &Object::Position, &Object::SetPosition, position, seconds));
}

Tween Tween::LocalMove(Object& object, Vec2 position, float seconds) {
    return Tween(OfObject(object, &Object::LocalPosition, &Object::SetLocalPosition, position, seconds));
}

Tween Tween::Scale(Object& object, Vec2 scale, float seconds) {
    return Tween(OfObject(object, &Object::LocalScale, &Object::SetLocalScale, scale, seconds));
}

Tween Tween::Rotate(Object& object, float degrees, float seconds) {
    return Tween(OfObject(object, &Object::LocalRotation, &Object::SetLocalRotation, degrees, seconds));
}

Tween Tween::MoveAtSpeed(Object& object, Vec2 position, float unitsPerSecond) {
    return Tween(std::make_shared<Glide>(object, position, unitsPerSecond));
}

Tween Tween::Property(TweenOwner owner, std::function<float()> getter, float to, float seconds,
                      std::function<void(float)> setter) {
    return Tween(std::make_shared<Transition<float>>(owner, std::move(getter), to, seconds, std::move(setter)));
}

template <class Change>
Tween Tween::With(Change change) const {
    // The local pointer keeps the playback alive while its settings change. Seek and Step read the
    // settings afresh each time, so nothing else has to be told.
    if (const auto playback = Active()) {
        change(playback->settings);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](Playback::Settings& settings) { settings.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](Playback::Settings& settings) { settings.delay = AsDuration(seconds); });
}

Tween Tween::SetLoops(int count, Loop kind) const {
    return With([&](Playback::Settings& settings) {
        // A count of 0 or -3 becomes 1; only the exact value of Endless, -1, passes through.
        settings.loops = count == Endless ? Endless : std::max(count, 1);
        settings.loopKind = kind;
    });
}

Tween Tween::SetRealTime(bool isRealTime) const {
    return With([&](Playback::Settings& settings) { settings.isRealTime = isRealTime; });
}

Tween Tween::SetLifetime(Lifetime lifetime) const {
    // Replaces an earlier lifetime set here, but not the owner's: IsActive asks for both.
    return With([&](Playback::Settings& settings) { settings.lifetime = lifetime; });
}

Tween Tween::OnComplete(Action action) const {
    // There is room for one action, so a second call replaces the first.
    return With([&](Playback::Settings& settings) { settings.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
    return Active() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto playback = Active();
    return playback && !playback->settings.isPaused;
}

// Step adds no time while paused, so Play goes on from the same point.
void Tween::Pause() const {
    With([](Playback::Settings& settings) { settings.isPaused = true; });
}

void Tween::Play() const {
    With([](Playback::Settings& settings) { settings.isPaused = false; });
}

void Tween::Kill() const {
    if (const auto playback = Active()) {
        playback->Kill();
    }
}

void Tween::Complete() const {
    // Holds the playback for the whole call, as setters and the completion action run inside it. A
    // pause does not prevent this, since only Step looks at it.
    if (const auto playback = Active()) {
        playback->Complete();
    }
}

Routine Tween::operator co_await() const {
    return UntilEnded(*this);
}

int Tween::Count() {
    return TweenRunner::Get().Count();
}

std::shared_ptr<Playback> Tween::Active() const {
    auto playback = m_Playback.lock();
    // An ended playback can stay with the runner until its next sweep, so a successful lock alone
    // does not prove that it still runs.
    return playback && playback->IsActive() ? playback : nullptr;
}

} // namespace Engine
