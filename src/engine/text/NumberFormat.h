#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Writes a number in one of the styles listed in `Format.h`, which is the header to use. Answers false, and appends
/// nothing, for a style that is unknown or does not suit the number's type.
bool AppendNumber(std::string& text, std::int64_t value, std::string_view style);
bool AppendNumber(std::string& text, float value, std::string_view style);
bool AppendNumber(std::string& text, double value, std::string_view style);

} // namespace Engine
