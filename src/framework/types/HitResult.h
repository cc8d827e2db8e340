#pragma once

#include "framework/types/DamageType.h"

#include <string>

/// What became of one attempt to hit.
struct HitResult {
    /// The defender was dead already, or cannot be hurt at all.
    static const HitResult FailedResult;
    static const HitResult InvincibleHitResult;

    /// "Success: True, Immune: False, ..."
    std::string ToString() const;

    /// The amount was computed, even if it came to nothing.
    bool Success = false;
    /// The defender was invincible, or immune to this kind of blow.
    bool Immune = false;
    bool Critical = false;
    /// The hit has killed the defender.
    bool LastHit = false;
    bool Hurt = false;
    bool Evade = false;
    bool Block = false;
    float Damage = 0.0f;
    ::DamageType DamageType = ::DamageType::PHYSICAL;
};

inline constexpr HitResult HitResult::FailedResult{};
inline constexpr HitResult HitResult::InvincibleHitResult{.Immune = true};
