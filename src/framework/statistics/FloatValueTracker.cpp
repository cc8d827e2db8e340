#include "framework/statistics/FloatValueTracker.h"

#include "engine/core/Error.h"
#include "engine/core/Quote.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"

namespace Core {
namespace {

constexpr std::string_view CurrencySymbol = "¤";

/// Takes the mark off either end of the text, and answers whether it was there.
bool TakeMark(std::string_view& text, std::string_view mark) {
    text = Engine::Trim(text);
    if (text.starts_with(mark)) {
        text.remove_prefix(mark.size());
    } else if (text.ends_with(mark)) {
        text.remove_suffix(mark.size());
    } else {
        return false;
    }
    text = Engine::Trim(text);
    return true;
}

/// Takes a sign or a pair of parentheses off the text, and answers 1 or -1.
float TakeSign(std::string_view& text) {
    text = Engine::Trim(text);
    if (text.starts_with('(') && text.ends_with(')')) {
        text = Engine::Trim(text.substr(1, text.size() - 2));
        return -1.0f;
    }
    return !TakeMark(text, "+") && TakeMark(text, "-") ? -1.0f : 1.0f;
}

std::optional<float> ParseAmount(std::string_view text) {
    // The symbol may stand outside the sign or inside it.
    const bool isSymbolOutside = TakeMark(text, CurrencySymbol);
    const float sign = TakeSign(text);
    if (!isSymbolOutside) {
        TakeMark(text, CurrencySymbol);
    }
    const bool hasSecondSign = text.starts_with('+') || text.starts_with('-');
    const std::optional<float> magnitude = hasSecondSign ? std::nullopt : Engine::ParseFloat(text);
    return magnitude ? std::optional(sign * *magnitude) : std::nullopt;
}

} // namespace

void FloatValueTracker::ChangeToAmount(float newAmount) {
    SetValue(newAmount);
    SendChangeEvents(Value());
}

std::string FloatValueTracker::SaveValue() const {
    return fmt::format("{}", Value());
}

void FloatValueTracker::LoadValue(std::string_view data) {
    const std::optional<float> value = ParseAmount(data);
    if (!value) {
        Engine::Fail(R"(the statistic "{}" cannot load {}, which is no number)", Name(), Engine::Quote(data));
    }
    SetValue(*value);
}

std::string FloatValueTracker::ToString() const {
    return Engine::Format("{0}: {1}", "Value", Value());
}

} // namespace Core
