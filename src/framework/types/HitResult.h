#pragma once

#include "framework/types/DamageType.h"

/// What became of one attempt to hit.
struct HitResult {
    bool Success = false;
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
