/*
 * Puts a text between colour tags, with `ToRichTextColor` building the string for all the named
 * colours.
 */
#include "framework/widgets/RichTextColorHelper.h"

#include "framework/core/Constant.h"

#include <fmt/core.h>

namespace RichTextColorHelper {

std::string ToRichTextColor(std::string_view text, std::string_view colorText) {
    // The text goes in unchanged, so tags within it stay tags. "Hi" with "#F0F0F0" becomes
    // "<color=#F0F0F0>Hi</color>".
    return fmt::format("<color={}>{}</color>", colorText, text);
}

std::string ToRichTextLightRed(std::string_view text) {
    return ToRichTextColor(text, "#CC3031");
}

std::string ToRichTextGreenLight(std::string_view text) {
    return ToRichTextColor(text, "#1CEB3A");
}

std::string ToRichTextDimWhite(std::string_view text) {
    return ToRichTextColor(text, "#F0F0F0");
}

std::string ToRichTextGrayBlue(std::string_view text) {
    return ToRichTextColor(text, "#C3C6CF");
}

std::string ToRichTextLightOrange(std::string_view text) {
    return ToRichTextColor(text, "#E2AE75");
}

std::string ToRichTextRarity(std::string_view text, Rarity rarity) {
    const auto& colors = Constant::RarityToHexColor;
    // `at` throws for a missing key, so the key is checked first. `Normal` itself must therefore
    // stay in the table.
    return ToRichTextColor(text, colors.at(colors.contains(rarity) ? rarity : Rarity::Normal));
}

} // namespace RichTextColorHelper
