/*
 * Evaluates keyed tracks at a time and writes the results into the channels of their targets.
 * `Apply` asks each track for its value, and `FadeFrom` then blends two finished sets of channels.
 */
#include "engine/animation/KeyedClip.h"

#include <algorithm>

namespace Engine {

Color Channels::Tint() const {
    const Channels& self = *this;
    return {Clamp01(self[Channel::Red]), Clamp01(self[Channel::Green]), Clamp01(self[Channel::Blue]),
            Clamp01(self[Channel::Alpha])};
}

void Channels::SetTint(Color color) {
    Channels& self = *this;
    self[Channel::Red] = color.r;
    self[Channel::Green] = color.g;
    self[Channel::Blue] = color.b;
    self[Channel::Alpha] = color.a;
}

void Channels::FadeFrom(const Channels& from, float weight) {
    // Sprite and Active end the enum and cannot be blended, so the loop stops before them.
    for (std::size_t index = 0; index < static_cast<std::size_t>(Channel::Sprite); ++index) {
        const float gap = from.m_Values[index] - m_Values[index];
        const bool isAngle = static_cast<Channel>(index) == Channel::Rotation;
        // From 350 to 10 degrees the gap of 340 becomes -20, so half the weight gives 0.
        m_Values[index] += (isAngle ? std::remainder(gap, 360.0f) : gap) * weight;
    }
}

float Track::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& last = *(next - 1);
    // `next` is strictly later than `last`, so the division below is never by zero.
    if (next == keys.end() || next->ease == Ease::Step) {
        return last.value;
    }
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void KeyedClip::Apply(float time, std::span<Channels> targets) const {
    for (const Track& track : tracks) {
        targets[track.target][track.channel] = track.ValueAt(time);
    }
}

} // namespace Engine
