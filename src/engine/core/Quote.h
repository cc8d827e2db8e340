#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// The longest outside text that `Quote` shows in full, in characters.
inline constexpr std::size_t LongestQuote = 80;

/// Text from outside the game (a save, content, settings, a reply, an argument) as a message shows it: in double
/// quotes, on one line, and harmless to a terminal. A control character, a quote or a backslash is written as an
/// escape ("\n", "\"", "\x1b", "\u0085"), and so is a byte that is not UTF-8. Past `longest` characters the text is
/// cut, and "…" marks the cut.
std::string Quote(std::string_view text, std::size_t longest = LongestQuote);

/// The same without the quotes, for a whole line that may hold outside text.
std::string Escape(std::string_view text, std::size_t longest = std::string_view::npos);

} // namespace Engine
