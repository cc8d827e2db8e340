#pragma once

#include "engine/text/Typeface.h"

#include <memory>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace Engine {

/// A typeface and the fonts that stand in for the characters it lacks: the asset `content/fonts/<path>.json`.
class Font {
public:
    static std::unique_ptr<Font> Load(const std::string& path);

    /// The font "Default".
    static Font& Default();

    Font(std::string bytes, const std::string& file) : m_Typeface(std::move(bytes), file) {}

    /// In the order in which they are asked. An entry may be null.
    std::span<Font* const> Fallbacks() const { return m_Fallbacks; }

    /// A dynamic font's character table starts empty and grows with use. A static font's holds its whole typeface.
    bool IsDynamic() const { return m_IsDynamic; }

    /// Whether this font's own character table holds it.
    bool HasCharacter(char32_t character) const;

    /// Empties a dynamic font's character table and the glyph atlas, which keeps its size. Both fill again with use.
    void ClearData();

    /// Whether this font or one of its fallbacks can draw it.
    bool CanDraw(char32_t character) const;

    /// The typeface that draws the character, or null when none can. It enters that font's character table.
    Typeface* Use(char32_t character);

    Typeface& OwnTypeface() { return m_Typeface; }

private:
    Typeface m_Typeface;
    std::vector<Font*> m_Fallbacks;
    bool m_IsDynamic = false;
    std::unordered_set<char32_t> m_UsedCharacters;
};

} // namespace Engine
