/*
 * Works out a stat's value from its base and modifiers, caches it, and tells the listeners when it
 * changes. Changes to the base or the modifiers end in `RecalculateValue`, which runs the summing
 * formula, clamps the result and compares it with the previous one. Listeners run inside that call
 * and may change the stat again or even destroy it, so the methods here touch no member after it.
 */
#include "framework/stats/Stat.h"

#include "engine/assets/Json.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <cmath>

namespace Core {
namespace {

constexpr double SmallestHeardChange = 0.0001;

/// Halves go to the even hundredth.
float RoundToHundredths(float value) {
    // The product is a double, because `100.0` is one: 0.125 becomes 12.5, then 12, then 0.12.
    // From 1e16 on a float has no fraction left to round, and passes through as it is, like
    // infinity and NaN.
    return std::fabs(value) < 1e16 ? static_cast<float>(std::nearbyint(value * 100.0) / 100.0) : value;
}

// The predicate holds `source` by reference, so it must not outlive it.
auto IsFrom(const ModifierSource& source) {
    return [&source](const std::shared_ptr<StatModifier>& modifier) { return modifier->IsFrom(source); };
}

} // namespace

Stat::Stat(float baseValue) {
    SetBaseValue(baseValue);
}

// `min` is checked against the default maximum, then `max` against the new minimum, so with 10 and
// 3 the 3 is refused. Nothing is recalculated here: a base of 50 with limits 0 and 10 gives 50
// until the next recalculation makes it 10.
Stat::Stat(float baseValue, float min, float max) : Stat(baseValue) {
    SetConstraintMin(min);
    SetConstraintMax(max);
}

Stat::Stat(const Stat& other) : Tracked(other) {
    *this = other;
}

// The fields are written directly, as `SetBaseValue` would clamp the new base to the old
// constraints. The value is then worked out with this stat's own modifiers: assigning a base of 10
// to a stat with a flat 5 gives 15.
Stat& Stat::operator=(const Stat& other) {
    m_BaseValue = other.m_BaseValue;
    m_MinValue = other.m_MinValue;
    m_MaxValue = other.m_MaxValue;
    RecalculateValue();
    return *this;
}

Stat::Stat(Stat&& other) noexcept
    : m_BaseValue(other.m_BaseValue),
      m_Value(other.m_Value),
      m_MinValue(other.m_MinValue),
      m_MaxValue(other.m_MaxValue),
      m_LastValue(other.m_LastValue),
      attributeModifiers(std::move(other.attributeModifiers)),
      m_Listeners(std::move(other.m_Listeners)),
      m_ListenersAdded(other.m_ListenersAdded) {
    for (const std::shared_ptr<StatModifier>& modifier : attributeModifiers) {
        // A modifier that has since been added to another stat names that one, and must keep doing
        // so.
        if (modifier->Stat().Get() == &other) {
            modifier->SetStat(this);
        }
    }
}

void Stat::SetBaseValue(float value) {
    const float clamped = std::clamp(value, m_MinValue, m_MaxValue);
    // An unchanged base causes no recalculation, so setting it again does not by itself bring a
    // new constraint into force.
    if (std::fabs(clamped - m_BaseValue) > std::numeric_limits<float>::denorm_min()) {
        m_BaseValue = clamped;
        RecalculateValue();
    }
}

// Refusing a crossing limit keeps the minimum at or below the maximum, which `std::clamp`
// requires. To go from 0..10 to 20..30, set the maximum first.
void Stat::SetConstraintMin(float min) {
    if (min > m_MaxValue) {
        Engine::Log::Error("Min value {} cannot be greater than Max value  {}", Engine::ToText(min),
                           Engine::ToText(m_MaxValue));
        return;
    }
    m_MinValue = min;
}

void Stat::SetConstraintMax(float max) {
    if (max < m_MinValue) {
        Engine::Log::Error("Max value {} cannot be smaller than Min value  {}", Engine::ToText(max),
                           Engine::ToText(m_MinValue));
        return;
    }
    m_MaxValue = max;
}

void Stat::AddListener(const Listener& listener) {
    // Drops entries whose delegate has become empty, so that they do not pile up.
    std::erase_if(m_Listeners, [](const NumberedListener& entry) { return !entry.listener; });
    m_Listeners.push_back({++m_ListenersAdded, listener});
    listener(m_Value);
}

// Removes the first match only; a listener added twice must be removed twice.
void Stat::RemoveListener(const Listener& listener) {
    const auto found = std::ranges::find(m_Listeners, listener, &NumberedListener::listener);
    if (found != m_Listeners.end()) {
        m_Listeners.erase(found);
    }
}

// No `Signal`: when a listener changes the stat, those after it must end on the new value, not on the old one.
void Stat::NotifyListeners() const {
    const Engine::Lifetime stat = UntilDestroyed();
    // Listeners added during this round have higher numbers and are left out, as `AddListener` has
    // already called them.
    const std::uint64_t last = m_ListenersAdded;
    for (std::uint64_t called = 0; stat.IsAlive();) {
        // Searches afresh by number, because the last call may have added or removed entries and
        // made any iterator invalid. It relies on the list being in rising order: with 1, 2 and 4
        // left, 4 follows 2.
        const auto next = std::ranges::upper_bound(m_Listeners, called, {}, &NumberedListener::number);
        if (next == m_Listeners.end() || next->number > last) {
            return;
        }
        called = next->number;
        next->listener(m_Value);
    }
}

StatModifier& Stat::GetModifier(int index) const {
    if (index < 0 || index >= std::ssize(attributeModifiers)) {
        Engine::Fail("a stat with {} modifiers has none at {}", attributeModifiers.size(), index);
    }
    return *attributeModifiers[index];
}

bool Stat::HasModifier(const StatModifier& modifier) const {
    return std::ranges::count(attributeModifiers, &modifier, &std::shared_ptr<StatModifier>::get) > 0;
}

int Stat::CountModifiersFromSource(const ModifierSource& source) const {
    return static_cast<int>(std::ranges::count_if(attributeModifiers, IsFrom(source)));
}

void Stat::AddModifier(std::shared_ptr<StatModifier> modifier) {
    if (!modifier) {
        Engine::Fail("a stat was given a modifier that is none");
    }
    modifier->SetStat(this);
    // The upper bound places it behind those of equal order, which keeps them as added. The search
    // needs the list sorted, so an `Order` must not change while its modifier is in it.
    const auto place = std::ranges::upper_bound(attributeModifiers, modifier->Order(), {}, &StatModifier::Order);
    attributeModifiers.insert(place, std::move(modifier));
    RecalculateValue();
}

// Finds the modifier by address, not by its contents, and removes one entry even if it was added
// twice.
bool Stat::RemoveModifier(const StatModifier& modifier) {
    const auto found = std::ranges::find(attributeModifiers, &modifier, &std::shared_ptr<StatModifier>::get);
    if (found == attributeModifiers.end()) {
        return false;
    }
    (*found)->SetStat(nullptr);
    // This may destroy `modifier`, if the list was its last owner, so it must not be used below.
    attributeModifiers.erase(found);
    RecalculateValue();
    return true;
}

bool Stat::RemoveAllModifiersFromSource(const ModifierSource& source) {
    // The link to this stat is cut in a pass of its own, before the erasure lets go of the
    // modifiers.
    for (const std::shared_ptr<StatModifier>& modifier : attributeModifiers) {
        if (modifier->IsFrom(source)) {
            modifier->SetStat(nullptr);
        }
    }
    const bool hasRemoved = std::erase_if(attributeModifiers, IsFrom(source)) > 0;
    RecalculateValue();
    return hasRemoved;
}

void Stat::ClearModifiers() {
    attributeModifiers.clear();
    RecalculateValue();
}

void Stat::RecalculateValue() {
    // The comparison is with the previous result, not with the last one that listeners heard, so
    // small steps do not add up to a call.
    m_LastValue = m_Value;
    m_Value = CalculateTemporaryValue(m_BaseValue);
    if (std::fabs(m_Value - m_LastValue) > SmallestHeardChange) {
        // Set before the listeners run, so that they find both values equal.
        m_LastValue = m_Value;
        NotifyListeners();
    }
}

float Stat::CalculateTemporaryValue(float baseValue) const {
    // Rounding comes before clamping, so a limit such as 0.125 is returned exactly.
    return std::clamp(CalculateFinalValuePOE(baseValue), m_MinValue, m_MaxValue);
}

// Base 100 with a flat 20, `PercentAdd` 0.1 and 0.2, and `PercentMul` 0.5 and -0.25 gives 120 x
// 1.3 x 1.5 x 0.75 = 175.5.
float Stat::CalculateFinalValuePOE(float baseValue) const {
    float flat = baseValue;
    float added = 0.0f;
    float gains = 0.0f;
    float losses = 0.0f;
    for (const std::shared_ptr<StatModifier>& modifier : attributeModifiers) {
        const float value = modifier->Value();
        switch (modifier->Type()) {
        case StatModType::Flat: flat += value; break;
        case StatModType::PercentAdd: added += value; break;
        // Gains and losses are kept apart so that they do not cancel out: 0.5 and -0.5 give 1.5 x
        // 0.5 = 0.75, not 1.
        case StatModType::PercentMul: (value < 0.0f ? losses : gains) += value; break;
        }
    }
    return RoundToHundredths(flat * (1.0f + added) * (1.0f + gains) * (1.0f + losses));
}

float Stat::CalculateFinalValue(float baseValue) const {
    float result = baseValue;
    float added = 0.0f;
    for (const std::shared_ptr<StatModifier>& modifier : attributeModifiers) {
        if (modifier->Type() == StatModType::PercentAdd) {
            added += modifier->Value();
            continue;
        }
        // Applies the `PercentAdd`s gathered so far and starts a new sum; with none waiting it
        // multiplies by 1. Base 100 with 0.1, 0.2 and then a flat 20 gives 100 x 1.3 + 20 = 150,
        // where the formula in use gives 156.
        result *= 1.0f + std::exchange(added, 0.0f);
        if (modifier->Type() == StatModType::Flat) {
            result += modifier->Value();
        } else if (modifier->Type() == StatModType::PercentMul) {
            result *= 1.0f + modifier->Value();
        }
    }
    // Applies a run of `PercentAdd`s that ends the list, which no later modifier has settled.
    return RoundToHundredths(result * (1.0f + added));
}

std::string Stat::ToString() const {
    return Engine::Format(
        "m_BaseValue: {0}, m_Value: {1}, m_MinValue: {2}, m_MaxValue: {3}, attributeModifiers count: {4}", m_BaseValue,
        m_Value, m_MinValue, m_MaxValue, attributeModifiers.size());
}

void Stat::Read(const Engine::Json& json, const Engine::FieldContext&) {
    // Going through the setter clamps the number that was read and tells the listeners.
    SetBaseValue(json.AsFloat());
}

} // namespace Core
