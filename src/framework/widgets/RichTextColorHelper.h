#pragma once

#include "framework/types/Rarity.h"

#include <string>
#include <string_view>

/// Wraps a text in a colour tag.
namespace RichTextColorHelper {

std::string ToRichTextColor(std::string_view text, std::string_view colorText);

std::string ToRichTextLightRed(std::string_view text);

/// For countdowns and highlighted values.
std::string ToRichTextGreenLight(std::string_view text);

std::string ToRichTextDimWhite(std::string_view text);
std::string ToRichTextGrayBlue(std::string_view text);
std::string ToRichTextLightOrange(std::string_view text);

/// A value that is no rarity is coloured like `Normal`.
std::string ToRichTextRarity(std::string_view text, Rarity rarity);

} // namespace RichTextColorHelper
