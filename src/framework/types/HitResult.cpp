/*
 * Writes all nine fields of a hit into one line of text, each placeholder numbered by its
 * argument's position.
 */
#include "framework/types/HitResult.h"

#include "engine/text/Format.h"

std::string HitResult::ToString() const {
    return Engine::Format("Success: {0}, Immune: {1}, Critical: {2}, LastHit: {3}, Hurt: {4}, Evade: {5}, Block: {6}, "
                          "Damage: {7}, DamageType: {8}",
                          Success, Immune, Critical, LastHit, Hurt, Evade, Block, Damage, DamageType);
}
