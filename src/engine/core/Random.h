#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

/// A random source that gives the same numbers for a seed on every machine. Tests override `NextBits`.
/// Effects that only change the picture keep a source of their own, so that they never change a battle.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : m_State(seed) {}
    virtual ~RandomSource() = default;

    /// From `min` up to but without `max`; `min` when the two are equal. Reversed ends count down from `min`.
    int Range(int min, int max);

    /// From `min` to `max`, both included.
    float Range(float min, float max);

    /// From 0 to 1, both included.
    float Value();

    Vec2 InsideUnitCircle();

    virtual std::uint32_t NextBits();

private:
    std::uint64_t m_State;
};

/// The game's random source, seeded by the `Runtime`.
class Random : public RandomSource, public Facility<Random> {
public:
    explicit Random(std::uint64_t seed = 0) : RandomSource(seed), m_Seed(seed) {}

    /// For a source of its own that varies from run to run as the game does, and repeats with the game's seed, without
    /// taking a number from the game: each `salt` gives another.
    [[nodiscard]] std::uint64_t DerivedSeed(std::uint64_t salt) const { return m_Seed ^ salt; }

private:
    std::uint64_t m_Seed;
};

} // namespace Engine
