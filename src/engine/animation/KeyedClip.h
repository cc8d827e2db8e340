#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ease.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// One number that keys can move. Position and rotation are added to the rest pose and scale multiplies it; the others
/// replace their rest value.
enum class Channel : std::uint8_t {
    X,
    Y,
    Rotation,
    ScaleX,
    ScaleY,
    Opacity,
    Red,
    Green,
    Blue,
    Alpha,
    Flash,
    Sprite,
    Active
};

/// Every channel of one bone, slot or object.
class Channels {
public:
    static constexpr std::size_t Count = static_cast<std::size_t>(Channel::Active) + 1;

    float operator[](Channel channel) const { return m_Values[static_cast<std::size_t>(channel)]; }
    float& operator[](Channel channel) { return m_Values[static_cast<std::size_t>(channel)]; }

    Vec2 Position() const { return {(*this)[Channel::X], (*this)[Channel::Y]}; }
    float Rotation() const { return (*this)[Channel::Rotation]; }
    Vec2 Scale() const { return {(*this)[Channel::ScaleX], (*this)[Channel::ScaleY]}; }

    /// Clamped, since an ease may overshoot.
    Color Tint() const;
    void SetTint(Color color);

    /// Goes back towards `from` by `weight`, turning the short way round. Sprite and activity stay.
    void FadeFrom(const Channels& from, float weight);

private:
    std::array<float, Count> m_Values{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1};
};

/// The keys of one channel of one target.
struct Track {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        /// How the value arrives here from the key before.
        Ease ease = Ease::Linear;
    };

    /// The first and the last key hold beyond their times.
    float ValueAt(float time) const;

    int target = 0;
    Channel channel = Channel::X;
    /// Never empty, and in order of time.
    std::vector<Key> keys;
};

/// Keyed tracks over a length of seconds: what a rig's animation and an animator's state have in common.
struct KeyedClip {
    /// Sets the keyed channels and leaves the others alone.
    void Apply(float time, std::span<Channels> targets) const;

    float length = 0.0f;
    std::vector<Track> tracks;
};

} // namespace Engine
