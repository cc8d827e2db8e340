/*
 * Turns a bar's numbers into one text of prefix, value, unit, optional maximum and suffix.
 * `UpdateView` prints its values as given, while `CanUpdateView` and the display functions take a
 * share and map it onto the range. They share `m_MaxValue`, so each `UpdateView` also moves the
 * range for later shares.
 */
#include "framework/widgets/BarViewTextMeshPro.h"

#include "engine/ui/Text.h"

#include <cmath>

void BarViewTextMeshPro::Describe(Engine::Schema<BarViewTextMeshPro>& schema) {
    schema.Required("text", &BarViewTextMeshPro::m_Text);
    schema.Field("prefix", &BarViewTextMeshPro::m_Prefix);
    schema.Field("minValue", &BarViewTextMeshPro::m_MinValue);
    schema.Field("maxValue", &BarViewTextMeshPro::m_MaxValue);
    schema.Field("numDecimals", &BarViewTextMeshPro::m_NumDecimals);
    schema.Field("showMaxValue", &BarViewTextMeshPro::m_ShowMaxValue);
    schema.Field("numberUnit", &BarViewTextMeshPro::m_NumberUnit);
    schema.Field("suffix", &BarViewTextMeshPro::m_Suffix);
    schema.Operation("UpdateView", &BarViewTextMeshPro::UpdateView);
}

void BarViewTextMeshPro::OnValidate() const {
    // A negative count would give `FormatNumber` a format such as "N-1".
    if (m_NumDecimals < 0) {
        Engine::Fail("numDecimals cannot be negative");
    }
}

void BarViewTextMeshPro::UpdateView(float currentValue, float targetValue) {
    m_MaxValue = targetValue;
    // The unit follows both numbers: 62 of 100 reads "62%/100%" with the unit "%", and "62/100"
    // with an empty one.
    const std::string maximum = m_ShowMaxValue ? "/" + FormatNumber(m_MaxValue) + m_NumberUnit : "";
    m_Text->SetText(m_Prefix + FormatNumber(currentValue) + m_NumberUnit + maximum + m_Suffix);
}

bool BarViewTextMeshPro::CanUpdateView(float currentValue, float /*targetValue*/) {
    // `m_LastDisplayValue` starts at 0, so a first share that rounds to 0 counts as unchanged.
    const float rounded = GetRoundedDisplayValue(currentValue);
    if (currentValue >= 0.0f && Engine::Approximately(rounded, m_LastDisplayValue)) {
        return false;
    }
    m_LastDisplayValue = rounded;
    return true;
}

float BarViewTextMeshPro::GetDisplayValue(float num) const {
    return Engine::Lerp(m_MinValue, m_MaxValue, Engine::Clamp01(num));
}

float BarViewTextMeshPro::GetRoundedDisplayValue(float num) const {
    // In a range of 0 to 100, the share 0.256 gives 25.6. Without decimals the power is 1 and the
    // result 26; with one decimal it is 10 and 25.6 stays.
    const float power = std::pow(10.0f, static_cast<float>(m_NumDecimals));
    return std::nearbyint(GetDisplayValue(num) * power) / power;
}

std::string BarViewTextMeshPro::FormatNumber(float num) const {
    return Engine::ToText(num, fmt::format("N{}", m_NumDecimals));
}
