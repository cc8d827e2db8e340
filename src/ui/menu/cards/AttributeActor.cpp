/*
 * Shows a number in a text, with its gain appended in colour. Set stores both and draws them.
 * Animate counts from the stored number up to their sum and leaves both fields as they are, so the
 * gain stays beside the running number.
 */
#include "ui/menu/cards/AttributeActor.h"

#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "framework/widgets/RichTextColorHelper.h"
#include "ui/menu/cards/CountInSteps.h"

namespace {

constexpr std::string_view GainColor = "#02FFC6";

/// Above it a number loses its decimals.
constexpr float LargeValue = 100.0f;

// Exactly 100 still goes through the format; 250.75 is cut to 250, not rounded.
std::string Value2Text(float value) {
    return value > LargeValue ? std::to_string(Engine::Truncate(value)) : Engine::Format("{0:0.##}", value);
}

} // namespace

void AttributeActor::Describe(Engine::Schema<AttributeActor>& schema) {
    schema.Required("txtValue", &AttributeActor::m_TxtValue);
}

void AttributeActor::Set(float value, float plus) {
    m_Value = value;
    m_Plus = plus;
    Show(value);
}

Engine::Routine AttributeActor::Animate(float duration) const {
    if (m_Plus > 0.0f) {
        co_await CountInSteps(m_Value, m_Value + m_Plus, duration,
                              [this](double value) { Show(static_cast<float>(value)); });
    }
}

void AttributeActor::Show(float value) const {
    std::string text = Value2Text(value);
    if (m_Plus > 0.0f) {
        text += RichTextColorHelper::ToRichTextColor("+" + Value2Text(m_Plus), GainColor);
    }
    m_TxtValue->SetText(text);
}
