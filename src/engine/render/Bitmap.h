#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <glm/ext/vector_int2.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

using Int2 = glm::ivec2;

/// A colour as the graphics card takes it: four bytes, straight alpha. The default is opaque white.
struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Rgba From(Color color) {
        // The clamped channel is never negative, so adding a half before truncating rounds to nearest.
        const auto byte = [](float channel) {
            return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f); // NOLINT(bugprone-incorrect-roundings)
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    friend constexpr bool operator==(Rgba, Rgba) = default;
};

/// Pixels in memory, row by row from the top left.
struct Bitmap {
    /// Of a PNG picture. Both throw an `Error` that names the file.
    static Bitmap ReadImage(const std::string& file);
    void WritePng(const std::string& file) const;

    Rgba At(Int2 pixel) const { return pixels[pixel.y * size.x + pixel.x]; }

    Int2 size{0};
    std::vector<Rgba> pixels;
};

/// Replaces every colour by its luminance.
void TurnGrey(std::span<Rgba> pixels);

} // namespace Engine
