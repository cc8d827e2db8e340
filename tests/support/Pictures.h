#pragma once

#include "engine/render/OffscreenWindow.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <ostream>

namespace Engine {
inline void PrintTo(Rgba color, std::ostream* stream) {
    *stream << fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}
} // namespace Engine

/// Draws the running scene without a display. With `TIMBERHOLD_SHOTS` set to a folder, the picture is also saved there
/// under the test's name, to be looked at.
Engine::Bitmap TakePicture();

/// The pixel that shows a point of the world in the main view.
Engine::Rgba ColorAt(const Engine::Bitmap& picture, Engine::Vec2 worldPoint);

/// Matches a pixel of about this colour, given as "#rrggbb".
testing::Matcher<Engine::Rgba> LooksLike(std::string_view color);
