/*
 * Lets a modifier report its value, source and text, and pushes a changed value on to the stat it
 * is attached to. Only `SetValue` triggers that recalculation; `SetStat` and `SetSource` just
 * store what they are given.
 */
#include "framework/stats/StatModifier.h"

#include "engine/scene/Component.h"
#include "engine/text/Format.h"
#include "framework/stats/Stat.h"

namespace Core {

StatModType StatModifier::StringToType(std::string_view text) {
    if (text == "PercentAdd") {
        return StatModType::PercentAdd;
    }
    return text == "PercentMult" ? StatModType::PercentMul : StatModType::Flat;
}

void StatModifier::SetValue(float value) {
    m_Value = value;
    // The new value is stored before this call, so a recalculation that reads it back does not
    // work with the old one.
    if (m_Stat) {
        m_Stat->RecalculateValue();
    }
}

std::optional<std::string> StatModifier::SourceString() const {
    // Resolved once: a source that is null or destroyed ends here, and the casts below try the
    // more telling descriptions before the bare type name.
    const Engine::Tracked* source = m_Source.Get();
    if (!source) {
        return std::nullopt;
    }
    if (const auto* stat = dynamic_cast<const Core::Stat*>(source)) {
        return stat->ToString();
    }
    if (const auto* object = dynamic_cast<const Engine::Object*>(source)) {
        return object->Name();
    }
    if (const auto* component = dynamic_cast<const Engine::Component*>(source)) {
        return fmt::format("{} ({})", component->GetObject().Name(), component->GetClass().name);
    }
    return std::string(Engine::TypeName(typeid(*source)));
}

std::shared_ptr<StatModifier> StatModifier::Clone() const {
    // This constructor derives the order from the type, so a `PercentAdd` with order 150 is cloned
    // with order 100.
    return std::make_shared<StatModifier>(m_Value, m_Type, m_Stat);
}

std::string StatModifier::ToString() const {
    return Engine::Format("m_Value: {0}, m_Type: {1}, Order: {2}, m_Stat: {3}", m_Value, m_Type, m_Order,
                          m_Stat ? m_Stat->ToString() : std::string());
}

} // namespace Core
