/*
 * Builds JSON text in one string, with a single flag telling whether the next token needs a comma
 * first. Values, keys and opening brackets pass through `Append`, which writes that comma; keys
 * and opening brackets then clear the flag, and closing brackets set it.
 */
#include "engine/assets/JsonWriter.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// The shortest digits that survive being read as a double and then narrowed, which rounds twice.
std::string Digits(float value) {
    const std::string shortest = fmt::format("{}", value);
    double read = 0.0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), read);
    return static_cast<float>(read) == value ? shortest : fmt::format("{}", static_cast<double>(value));
}

} // namespace

void JsonWriter::Key(std::string_view key) {
    Text(key);
    m_Result += ':';
    m_NeedsComma = false;
}

void JsonWriter::Float(float value) {
    constexpr float largest = std::numeric_limits<float>::max();
    const std::string digits = Digits(std::isnan(value) ? 0.0f : std::clamp(value, -largest, largest));
    // 3 becomes 3.0, while 1e+20 has its exponent and stays as it is.
    Append(digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits);
}

void JsonWriter::Text(std::string_view value) {
    // The default error handler would throw on invalid UTF-8.
    Append(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Append(std::string_view token) {
    if (m_NeedsComma) {
        m_Result += ',';
    }
    m_Result += token;
    m_NeedsComma = true;
}

void JsonWriter::Open(char bracket) {
    Append({&bracket, 1});
    m_NeedsComma = false;
}

void JsonWriter::Close(char bracket) {
    // No comma goes before a closing bracket, whatever the flag says.
    m_Result += bracket;
    m_NeedsComma = true;
}

} // namespace Engine
