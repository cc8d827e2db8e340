#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// The most characters that `Quote` shows of outside text, escapes included.
inline constexpr std::size_t LongestQuote = 80;

/// Text from outside the game (a save, content, settings, a reply, an argument) as a message shows it: in double
/// quotes, on one line, and harmless to a terminal. A control character (C0, DEL, C1), a line or paragraph separator,
/// a bidirectional control, a quote or a backslash is written as an escape ("\n", "\"", "\x1b", "\u0085"), and so is
/// each byte that is not UTF-8. Past `longest` characters as shown the text is cut between two characters, and "…"
/// marks the cut.
std::string Quote(std::string_view text, std::size_t longest = LongestQuote);

/// The same without the quotes, which stay as they are, for a whole line that may hold outside text.
std::string Escape(std::string_view text, std::size_t longest = std::string_view::npos);

} // namespace Engine
