/*
 * Lays out tweens and callbacks on a timeline. Every tween goes through Add, which works out its
 * start before Insert stretches the length; a callback is a tween of length 0 whose completion is
 * the action.
 */
#include "engine/tween/Timeline.h"
#include "engine/tween/Tween.h"

namespace Engine {

using Detail::AsDuration;
using Detail::Playback;
using Detail::Timeline;

namespace {

std::shared_ptr<Playback> Calling(Action action) {
    auto playback = std::make_shared<Playback>(Lifetime::Process(), 0.0);
    playback->settings.onComplete = std::move(action);
    return playback;
}

} // namespace

Sequence::Sequence(TweenOwner owner) : Tween(std::make_shared<Timeline>(owner)) {}

Timeline* Sequence::Line() const {
    // The cast holds because the one constructor that gives a sequence a playback makes a
    // Timeline.
    return static_cast<Timeline*>(Active().get());
}

template <class Start>
Sequence Sequence::Add(const Tween& tween, Start start) const {
    Timeline* line = Line();
    if (!line) {
        // It ends with its sequence, rather than playing on alone.
        tween.Kill();
    } else if (auto playback = tween.Active()) {
        line->Insert(start(*line), std::move(playback));
    }
    return *this;
}

// Append(0.0) only marks the present end as the start. A 0.5 s tween, a 0.2 s interval and a 1 s
// tween start at 0, 0.5 and 0.7, and a Join after them also starts at 0.7.
Sequence Sequence::Append(const Tween& tween) const {
    return Add(tween, [](Timeline& line) { return line.Append(0.0); });
}

Sequence Sequence::Join(const Tween& tween) const {
    return Add(tween, [](Timeline& line) { return line.LastAppended(); });
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
    return Add(tween, [seconds](Timeline&) { return AsDuration(seconds); });
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (Timeline* line = Line()) {
        line->Append(AsDuration(seconds));
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    return Append(Tween(Calling(std::move(action))));
}

Sequence Sequence::InsertCallback(float seconds, Action action) const {
    return Insert(seconds, Tween(Calling(std::move(action))));
}

} // namespace Engine
