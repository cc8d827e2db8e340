/*
 * Fits the game's area into the window within two limits of aspect, centres it between bars, and
 * converts positions between the two spaces, whose y axes run opposite ways.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {

void Screen::SetWindowSize(Int2 size) {
    // A minimised window may report no size at all.
    m_WindowSize = {std::max(size.x, 1), std::max(size.y, 1)};
    const Vec2 window(m_WindowSize);
    // A window of 1920 x 1080 gives 810 x 1080, with the corner at (555, 0).
    m_Size = {std::min(m_WindowSize.x, RoundToInt(window.y * WidestAspect)),
              std::min(m_WindowSize.y, RoundToInt(window.x / NarrowestAspect))};
    m_Corner = (m_WindowSize - m_Size) / 2;
}

Vec2 Screen::FromWindow(Vec2 position) const {
    const Rect area = GameArea();
    return {position.x - area.min.x, area.max.y - position.y};
}

Vec2 Screen::ToWindow(Vec2 position) const {
    const Rect area = GameArea();
    return {area.min.x + position.x, area.max.y - position.y};
}

} // namespace Engine
