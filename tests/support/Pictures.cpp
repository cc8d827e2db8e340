/*
 * Captures the running scene through an offscreen window and lets tests compare single pixels. A
 * test takes a picture, picks a pixel by its place in the world with `ColorAt`, and matches it
 * with `LooksLike`.
 */
#include "support/Pictures.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cstdlib>

using namespace Engine;

namespace {

/// Graphics drivers round differently.
constexpr int Tolerance = 3;

struct PictureWindow : Facility<PictureWindow> {
    OffscreenWindow window;
};

// Each channel may differ by up to 3, and alpha is ignored: #132030 matches #102030, #142030 does
// not.
MATCHER_P(IsNear, expected, "looks like " + testing::PrintToString(expected)) {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <=
           Tolerance;
}

} // namespace

Bitmap TakePicture() {
    Bitmap picture = PictureWindow::Get().window.Capture();
    if (const char* folder = std::getenv("TIMBERHOLD_SHOTS")) {
        // Pictures taken in the same test share one path.
        picture.WritePng(
            fmt::format("{}/{}.png", folder, testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    return picture;
}

Rgba ColorAt(const Bitmap& picture, Vec2 worldPoint) {
    return picture.At(Int2(Screen::Get().ToWindow(Camera::MainView().WorldToScreen(worldPoint))));
}

testing::Matcher<Rgba> LooksLike(std::string_view color) {
    return IsNear(Rgba::From(Color::Parse(color).value()));
}
