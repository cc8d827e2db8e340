#pragma once

#include "battle/units/parts/ActorPart.h"
#include "framework/stats/StatModifier.h"
#include "framework/types/HitResult.h"

class DamageSource;

/// The defender's side of a blow.
class IDamageCalculator : public ActorPart {
public:
    virtual void SetImmuneDamageType(DamageType type, bool immune) = 0;
    virtual void SetImmuneDamageMethod(MethodType method, bool immune) = 0;

    /// Lays a modifier on the stat `modName` for the next blow alone. The first one for a stat stands.
    virtual void AddAttackerTemporaryModifier(std::string_view modName, std::shared_ptr<Core::StatModifier> mod) = 0;
    virtual void AddDefenderTemporaryModifier(std::string_view modName, std::shared_ptr<Core::StatModifier> mod) = 0;

    /// Works the blow out and deals it. The queued hit events share the source, since they may outlive its holder.
    virtual HitResult CalculateDamage(Actor& defender, Actor& attacker,
                                      const std::shared_ptr<DamageSource>& source) = 0;
};
