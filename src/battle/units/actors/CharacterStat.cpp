/*
 * Keeps a list of named stats, and serves its calls by a linear search on the name. What an
 * unknown name leads to depends on the call: reads fall back to a default, a zero or an empty
 * span, writes of base values and modifiers log an error, and bounds and listeners are passed over
 * in silence. So a stat must be added before it is configured, listened to or modified. Nothing
 * here takes a stat out again.
 */
#include "battle/units/actors/CharacterStat.h"

#include "engine/core/Log.h"

using Core::Stat;
using Core::StatModifier;

// The result points to the heap object that the entry owns, so it stays good when the vector
// grows. A pointer to the entry itself would not.
Stat* CharacterStat::Find(std::string_view statName) const {
    for (const Entry& entry : m_Stats) {
        if (entry.name == statName) {
            return entry.stat.get();
        }
    }
    return nullptr;
}

// After logging, a missing stat still comes back as null, so callers have to test the result.
Stat* CharacterStat::FindToModify(std::string_view statName) const {
    Stat* stat = Find(statName);
    if (!stat) {
        Engine::Log::Error("{} StatKey does not exist: {}", GetObject().Name(), statName);
    }
    return stat;
}

bool CharacterStat::HasModifier(std::string_view statName, const StatModifier& modifier) const {
    const Stat* stat = Find(statName);
    return stat && stat->HasModifier(modifier);
}

// A name that is already present keeps its stat, and the new base value and bounds are dropped.
// Adding a stat with a base of 100 and again with 50 leaves it at 100.
void CharacterStat::AddStat(std::string_view statName, float baseValue, float min, float max) {
    if (!HasStat(statName)) {
        m_Stats.push_back({std::string(statName), std::make_unique<Stat>(baseValue, min, max)});
    }
}

void CharacterStat::SetBaseValue(std::string_view statName, float value) {
    if (Stat* stat = Find(statName)) {
        stat->SetBaseValue(value);
    } else {
        Engine::Log::Error("{} {} is not in stat dictionary", GetObject().Name(), statName);
    }
}

void CharacterStat::SetMinValue(std::string_view statName, float min) {
    if (Stat* stat = Find(statName)) {
        stat->SetConstraintMin(min);
    }
}

void CharacterStat::SetMaxValue(std::string_view statName, float max) {
    if (Stat* stat = Find(statName)) {
        stat->SetConstraintMax(max);
    }
}

void CharacterStat::AddListener(std::string_view statName, const Stat::Listener& callback) {
    if (Stat* stat = Find(statName)) {
        stat->AddListener(callback);
    }
}

void CharacterStat::RemoveListener(std::string_view statName, const Stat::Listener& callback) {
    if (Stat* stat = Find(statName)) {
        stat->RemoveListener(callback);
    }
}

void CharacterStat::AddModifier(std::string_view statName, const std::shared_ptr<StatModifier>& mod,
                                Core::ModifierSource source) {
    if (Stat* stat = FindToModify(statName)) {
        if (mod) {
            // The source is stamped before the stat takes the modifier, which lets
            // RemoveModifiersFromSource pick it out later. The modifier is shared, so its other
            // holders see the new source too.
            mod->SetSource(source);
        }
        stat->AddModifier(mod);
    }
}

void CharacterStat::RemoveModifier(std::string_view statName, const StatModifier& mod) {
    if (Stat* stat = FindToModify(statName)) {
        stat->RemoveModifier(mod);
    }
}

// These two go by index, since a listener may add a stat.

void CharacterStat::RemoveModifiersFromSource(Core::ModifierSource source) {
    // The size is read afresh on each pass, so a stat that a listener appends meanwhile is visited
    // as well.
    for (std::size_t index = 0; index < m_Stats.size(); ++index) {
        // Every blow comes through here, and most stats are unmodified.
        if (Stat& stat = *m_Stats[index].stat; !stat.Modifiers().empty()) {
            stat.RemoveAllModifiersFromSource(source);
        }
    }
}

void CharacterStat::ClearModifiers() {
    for (std::size_t index = 0; index < m_Stats.size(); ++index) {
        m_Stats[index].stat->ClearModifiers();
    }
}

// The default stands in for a missing stat only; a stat whose base value is 0 gives 0.
float CharacterStat::GetBaseValue(std::string_view statName, float defaultValue) const {
    const Stat* stat = Find(statName);
    return stat ? stat->BaseValue() : defaultValue;
}

float CharacterStat::GetValue(std::string_view statName, float defaultValue) const {
    const Stat* stat = Find(statName);
    return stat ? stat->Value() : defaultValue;
}

float CharacterStat::GetLastValue(std::string_view statName, float defaultValue) const {
    const Stat* stat = Find(statName);
    return stat ? stat->LastValue() : defaultValue;
}

// A result of 0 can be a real bound or an unknown stat, and HasStat tells the two apart.
float CharacterStat::GetMinConstraint(std::string_view statName) const {
    const Stat* stat = Find(statName);
    return stat ? stat->ConstraintMin() : 0.0f;
}

float CharacterStat::GetMaxConstraint(std::string_view statName) const {
    const Stat* stat = Find(statName);
    return stat ? stat->ConstraintMax() : 0.0f;
}

// An unknown stat gives an empty span, so callers can loop over the result without a test.
std::span<const std::shared_ptr<StatModifier>> CharacterStat::GetModifiers(std::string_view statName) const {
    const Stat* stat = Find(statName);
    return stat ? stat->Modifiers() : std::span<const std::shared_ptr<StatModifier>>();
}
