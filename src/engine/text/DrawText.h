#pragma once

#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace Engine {

/// How the letters of a text are painted. Lengths are in ems, so that they follow the text as it shrinks.
struct TextLook {
    /// Of the letters outside every colour tag.
    Color color;
    /// With one, those letters shade from `color` at the top of a capital to this at the baseline.
    std::optional<Color> bottomColor;

    float outline = 0.0f;
    Color outlineColor = Color::Black();

    /// How far the shadow of letters and outline falls; zero for none.
    Vec2 shadow{0.0f};
    Color shadowColor = Color::Black();

    /// Where the text sits in its box, in fractions from the bottom left.
    Vec2 alignment{0.5f};
};

/// Draws a layout that has been fitted. The paint applies on top of the look, to every part of it.
void DrawText(DrawList& list, const TextLayout& layout, const Rect& box, const TextLook& look, const Paint& paint = {});

} // namespace Engine
