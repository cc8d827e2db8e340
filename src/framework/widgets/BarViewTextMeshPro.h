#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
} // namespace Engine

/// Writes a progress bar's value as "1,250%" or "62/100". Bind `UpdateView` to the bar's `onChanged`.
class BarViewTextMeshPro final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BarViewTextMeshPro>& schema);

    Engine::Text& Text() const { return *m_Text; }

    /// `targetValue` becomes the maximum.
    void UpdateView(float currentValue, float targetValue);

    /// Whether this share of the range reads differently from the last one asked about. A negative one always does.
    bool CanUpdateView(float currentValue, float targetValue);

    /// The value at a share of the range, from 0 to 1.
    float GetDisplayValue(float num) const;
    float GetRoundedDisplayValue(float num) const;

    std::string FormatNumber(float num) const;

private:
    void OnValidate() const override;

    Engine::Ref<Engine::Text> m_Text;
    std::string m_Prefix;
    float m_MinValue = 0.0f;
    float m_MaxValue = 100.0f;
    int m_NumDecimals = 0;
    bool m_ShowMaxValue = false;
    std::string m_NumberUnit = "%";
    std::string m_Suffix;

    float m_LastDisplayValue = 0.0f;
};
