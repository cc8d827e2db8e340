#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Number readers that are the same in every locale. The whole text must be the number, with nothing around it but
/// white space; anything else, and a value beyond the type's range, gives none.
namespace Engine {

/// An optional sign and decimal digits.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

/// An optional sign, digits with an optional ".", and an optional exponent. Commas may group the thousands: "1,000.5"
/// is a number and "0,5" is not. The result is always finite.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);

} // namespace Engine
