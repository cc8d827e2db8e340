/*
 * Loads font assets and finds the typeface that draws a character: a font tries its own typeface
 * first, then its fallbacks in order, each with its own fallbacks. `Use` also records the
 * character in a dynamic font, and `HasCharacter` answers from that record until `ClearData`
 * empties it.
 */
#include "engine/text/Font.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/scene/schema/FieldCodec.h"
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace Engine {

// A missing description answers null, but a description that names a missing font file is a
// failure.
std::unique_ptr<Font> Font::Load(const std::string& path) {
    const std::optional<Json> json = Content::Get().ReadJson("fonts/" + path + ".json");
    if (!json) {
        return nullptr;
    }
    json->AllowKeys({"file", "dynamic", "fallbacks"});
    const std::string file = "fonts/" + (*json)["file"].AsText();
    std::optional<std::string> bytes = Content::Get().Read(file);
    if (!bytes) {
        (*json)["file"].Fail(fmt::format("{} is missing", file));
    }
    auto font = std::make_unique<Font>(std::move(*bytes), file);
    json->GetIfPresent("dynamic", font->m_IsDynamic);
    if (const std::optional<Json> fallbacks = json->Find("fallbacks")) {
        FieldCodec<std::vector<Font*>>::Read(*fallbacks, font->m_Fallbacks, {});
    }
    return font;
}

Font& Font::Default() {
    return Assets::Get().Load<Font>("Default");
}

bool Font::HasCharacter(char32_t character) const {
    return m_IsDynamic ? m_UsedCharacters.contains(character) : m_Typeface.HasGlyph(character);
}

void Font::ClearData() {
    if (m_IsDynamic) {
        m_UsedCharacters.clear();
        // The atlas is shared by all fonts, so the glyphs of the others must be rasterized again
        // too.
        GlyphAtlas::Get().Clear();
    }
}

bool Font::CanDraw(char32_t character) const {
    return m_Typeface.HasGlyph(character) ||
           std::ranges::any_of(m_Fallbacks, [&](const Font* font) { return font && font->CanDraw(character); });
}

Typeface* Font::Use(char32_t character) {
    if (m_Typeface.HasGlyph(character)) {
        if (m_IsDynamic) {
            // Recorded by the font whose typeface has the glyph, so a character found in a
            // fallback enters the fallback's table and not the asking font's.
            m_UsedCharacters.insert(character);
        }
        return &m_Typeface;
    }
    for (Font* fallback : m_Fallbacks) {
        if (Typeface* typeface = fallback ? fallback->Use(character) : nullptr) {
            return typeface;
        }
    }
    return nullptr;
}

} // namespace Engine
