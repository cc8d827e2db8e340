#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Stands for bytes that are not valid UTF-8.
constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Removes the first character from a text that is not empty. A broken sequence costs one byte and reads as
/// `ReplacementCharacter`.
char32_t TakeCharacter(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t character);
int CountCharacters(std::string_view text);

} // namespace Engine
