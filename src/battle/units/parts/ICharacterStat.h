#pragma once

#include "battle/units/parts/ActorPart.h"
#include "battle/units/parts/StatKey.h"
#include "framework/stats/Stat.h"

/// An actor's stats by name; see `StatKey`. A name that it does not hold never throws: a reader gets its default, a
/// change of the base or the modifiers is logged as an error, and anything else is ignored.
class ICharacterStat : public ActorPart {
public:
    virtual bool HasStat(std::string_view statName) const = 0;
    virtual bool HasModifier(std::string_view statName, const Core::StatModifier& modifier) const = 0;

    /// The first definition of a name stands. A negative base becomes 0, and the bounds do not clamp it.
    virtual void AddStat(std::string_view statName, float baseValue, float min, float max) = 0;

    virtual void SetBaseValue(std::string_view statName, float value) = 0;
    virtual void SetMinValue(std::string_view statName, float min) = 0;
    virtual void SetMaxValue(std::string_view statName, float max) = 0;

    /// The listener hears the present value at once.
    virtual void AddListener(std::string_view statName, const Core::Stat::Listener& callback) = 0;
    virtual void RemoveListener(std::string_view statName, const Core::Stat::Listener& callback) = 0;

    /// `source` replaces the modifier's own.
    virtual void AddModifier(std::string_view statName, const std::shared_ptr<Core::StatModifier>& mod,
                             Core::ModifierSource source) = 0;
    virtual void RemoveModifier(std::string_view statName, const Core::StatModifier& mod) = 0;
    virtual void RemoveModifiersFromSource(Core::ModifierSource source) = 0;
    virtual void ClearModifiers() = 0;

    virtual float GetBaseValue(std::string_view statName, float defaultValue = 0.0f) const = 0;
    virtual float GetValue(std::string_view statName, float defaultValue = 0.0f) const = 0;
    virtual float GetLastValue(std::string_view statName, float defaultValue = 0.0f) const = 0;
    virtual float GetMinConstraint(std::string_view statName) const = 0;
    virtual float GetMaxConstraint(std::string_view statName) const = 0;

    /// Good until the stat's modifiers change.
    virtual std::span<const std::shared_ptr<Core::StatModifier>> GetModifiers(std::string_view statName) const = 0;
};
