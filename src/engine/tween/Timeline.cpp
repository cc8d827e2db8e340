/*
 * Plays nested playbacks along one shared clock. The base class turns time into progress and calls
 * PassLoops for loops that have ended, then Show; both move the items through PlayTo and RewindTo.
 * m_Time remembers the last position, which decides the direction.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>

namespace Engine::Detail {

double Timeline::Append(double seconds) {
    m_LastAppended = Length();
    SetLength(m_LastAppended + seconds);
    return m_LastAppended;
}

void Timeline::Insert(double start, std::shared_ptr<Playback> playback) {
    if (HasBegun() || IsNested()) {
        Fail("a sequence that has begun or is part of another one cannot be changed");
    }
    if (playback.get() == this || playback->IsNested() || playback->HasBegun() || !playback->HasKnownLength()) {
        Fail("a sequence takes only a fresh tween of a known length");
    }
    playback->NestIn(*this);
    // The total includes the tween's own delay and loops, and a shorter one never shrinks the
    // sequence.
    SetLength(std::max(Length(), start + playback->TotalLength()));
    m_Items.insert(std::ranges::upper_bound(m_Items, start, {}, &Item::start), {start, std::move(playback)});
}

void Timeline::Show(float progress) {
    const double time = Clamp01(progress) * Length();
    if (time < m_Time) {
        RewindTo(time);
    } else {
        PlayTo(time);
    }
}

// A long frame skips none of the callbacks.
void Timeline::PassLoops(std::int64_t loop, std::int64_t count) {
    // A callback may kill the sequence, which must stop the remaining loops.
    for (const std::int64_t end = loop + count; loop < end && IsActive(); ++loop) {
        const bool isYoyo = settings.loopKind == Loop::Yoyo;
        const bool isForwards = !isYoyo || loop % 2 == 0;
        if (isForwards) {
            PlayTo(Length());
        }
        // Restart plays to the end and rewinds in each loop; Yoyo plays to the end in loop 0 and
        // rewinds in loop 1.
        if (!isYoyo || !isForwards) {
            RewindTo(0.0);
        }
    }
}

void Timeline::PlayTo(double time) {
    m_Time = time;
    for (Item& item : m_Items) {
        Playback& playback = *item.playback;
        if (item.isDone || item.start > time + Tolerance || !playback.IsActive()) {
            continue;
        }
        item.isDone = playback.Seek(time - item.start);
        // Seek may have killed it through its setter. It is not killed here on completion, so that
        // a later loop can play it again.
        if (item.isDone && playback.IsActive()) {
            playback.settings.onComplete();
        }
    }
}

void Timeline::RewindTo(double time) {
    const double from = std::exchange(m_Time, time);
    // Backwards, so that where two tweens set the same value, the earlier one has the last word.
    for (auto item = m_Items.rbegin(); item != m_Items.rend(); ++item) {
        Playback& playback = *item->playback;
        // An item from 1 to 1.5 is moved when rewinding from 2 to 1.2, but not from 2 to 1.7,
        // where it stays finished.
        const bool isPassed = item->start <= from + Tolerance && item->start + playback.TotalLength() >= time;
        if (isPassed && playback.HasBegun() && playback.IsActive()) {
            item->isDone = false;
            playback.Seek(time - item->start);
        }
    }
}

} // namespace Engine::Detail
