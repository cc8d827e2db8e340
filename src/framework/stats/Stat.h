#pragma once

#include "engine/core/Delegate.h"
#include "framework/stats/StatModifier.h"

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Engine {
class Json;
struct FieldContext;
} // namespace Engine

namespace Core {

/// A number of a battle actor: a base, the modifiers on it, and their result, which is rounded to two decimals, kept
/// within the constraints and cached. In a template it is its base value.
class Stat final : public Engine::Tracked {
public:
    using Listener = Engine::Delegate<void(float)>;

    Stat() = default;
    explicit Stat(float baseValue);

    /// The base is set before the constraints, so a negative one becomes 0 whatever `min` is.
    Stat(float baseValue, float min, float max);

    /// Copying and assigning carry the base and the constraints; modifiers and listeners stay where they are.
    Stat(const Stat& other);
    Stat& operator=(const Stat& other);

    /// Takes the modifiers and listeners along, so that stats can be kept in a vector.
    Stat(Stat&& other) noexcept;

    float Value() const { return m_Value; }

    /// Differs from `Value` only after a change too small for the listeners to hear of.
    float LastValue() const { return m_LastValue; }

    /// A new base is clamped to the constraints.
    float BaseValue() const { return m_BaseValue; }
    void SetBaseValue(float value);

    /// A constraint counts from the next recalculation on. One that crosses the other is logged and refused.
    float ConstraintMin() const { return m_MinValue; }
    float ConstraintMax() const { return m_MaxValue; }
    void SetConstraintMin(float min);
    void SetConstraintMax(float max);

    /// The listener is called at once, and then at every change of more than 0.0001. It may change the stat, and add
    /// and remove listeners.
    void AddListener(const Listener& listener);
    void RemoveListener(const Listener& listener);
    void ClearAllListeners() { m_Listeners.clear(); }

    /// By `Order`, then as added. Adding or removing one invalidates the span.
    std::span<const std::shared_ptr<StatModifier>> Modifiers() const { return attributeModifiers; }

    /// An `Error` outside the list.
    StatModifier& GetModifier(int index) const;

    bool HasModifier(const StatModifier& modifier) const;
    int CountModifiersFromSource(const ModifierSource& source) const;

    /// One that is added twice counts twice.
    void AddModifier(std::shared_ptr<StatModifier> modifier);

    /// These two answer whether there was anything to remove.
    bool RemoveModifier(const StatModifier& modifier);
    bool RemoveAllModifiersFromSource(const ModifierSource& source);

    /// Unlike removing, it leaves the modifiers naming this stat as theirs.
    void ClearModifiers();

    void RecalculateValue();

    /// The value that the stat would have with this base.
    float CalculateTemporaryValue(float baseValue) const;

    /// The formula in use, before clamping: (base + flats) x (1 + `PercentAdd`s) x (1 + `PercentMul` gains) x
    /// (1 + `PercentMul` losses). Each group is summed, so two gains of a half make twice as much, not 2.25 times.
    float CalculateFinalValuePOE(float baseValue) const;

    /// The alternative that applies the modifiers one after another, summing only neighbouring `PercentAdd`s.
    float CalculateFinalValue(float baseValue) const;

    std::string ToString() const;

    void Read(const Engine::Json& json, const Engine::FieldContext& context);

private:
    struct NumberedListener {
        std::uint64_t number;
        Listener listener;
    };

    void NotifyListeners() const;

    float m_BaseValue = 0.0f;
    float m_Value = 0.0f;
    float m_MinValue = 0.0f;
    float m_MaxValue = std::numeric_limits<float>::max();
    float m_LastValue = 0.0f;
    std::vector<std::shared_ptr<StatModifier>> attributeModifiers;
    std::vector<NumberedListener> m_Listeners;
    std::uint64_t m_ListenersAdded = 0;
};

} // namespace Core
