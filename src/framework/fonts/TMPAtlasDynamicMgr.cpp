/*
 * Looks up the default font's first dynamic fallback once, at start, and empties that one on
 * request. Character lookups leave dynamic fonts aside and go through the fixed ones, fallbacks of
 * fallbacks included.
 */
#include "framework/fonts/TMPAtlasDynamicMgr.h"

#include "engine/text/Font.h"

#include <algorithm>

using Engine::Font;

namespace Core {
namespace {

// Stops before the first null, so callers may dereference each entry.
std::span<Font* const> LeadingFallbacks(const Font& font) {
    const std::span<Font* const> fallbacks = font.Fallbacks();
    return {fallbacks.begin(), std::ranges::find(fallbacks, nullptr)};
}

} // namespace

void TMPAtlasDynamicMgr::OnInit() {
    m_DynamicFontAsset = GetNextDynamicFontAsset(Font::Default());
}

Font* TMPAtlasDynamicMgr::GetNextDynamicFontAsset(const Font& font) {
    const std::span<Font* const> fallbacks = LeadingFallbacks(font);
    const auto found = std::ranges::find_if(fallbacks, &Font::IsDynamic);
    return found != fallbacks.end() ? *found : nullptr;
}

// A dynamic font ends its branch: its own fallbacks are not searched either.
bool TMPAtlasDynamicMgr::HasCharacter(const Font& font, char32_t character) {
    const auto holdsIt = [character](const Font* fallback) { return HasCharacter(*fallback, character); };
    return !font.IsDynamic() && (font.HasCharacter(character) || std::ranges::any_of(LeadingFallbacks(font), holdsIt));
}

void TMPAtlasDynamicMgr::ClearFontAssetData() {
    if (m_DynamicFontAsset) {
        m_DynamicFontAsset->ClearData();
    }
}

} // namespace Core
