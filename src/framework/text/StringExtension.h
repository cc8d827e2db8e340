#pragma once

#include "engine/time/DateTime.h"
#include "framework/types/LootParams.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace StringExtension {

/// Blanks count as text.
inline bool IsEmpty(std::string_view text) {
    return text.empty();
}

inline bool IsNotEmpty(std::string_view text) {
    return !text.empty();
}

/// The pieces between the separators, empty ones too; there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// Reads a stamp that `DateTimeExtension::ToUniversalBinaryString` wrote. An empty or unreadable one, such as one
/// outside the years 1 to 9999, reads as the trusted clock's now.
Engine::DateTime ToBinaryUniversalDateTime(std::string_view text);

/// The same, with none for an empty or unreadable stamp.
std::optional<Engine::DateTime> ReadBinaryUniversalDateTime(std::string_view text);

/// "0.25" gives "25%". A text that is no number comes back as it is.
std::string ToPercentage(std::string_view value);

/// Whether the text holds a plain placeholder such as "{0}".
bool IsStringFormat(std::string_view value);

/// "GOLDEN chest" gives "Golden Chest".
std::string ToTitleCase(std::string_view title);

/// Reads "Currency;Gold;100", ignoring every blank. An `Error` when the first piece names no `LootType`; the
/// parameters are left for the loot factory to judge.
LootParams ParseLootParams(std::string_view value);

} // namespace StringExtension
