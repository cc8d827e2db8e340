/*
 * Paints into offscreen windows and compares the pixels read back. Show puts a texture into a list
 * of one quad and paints it directly, while other tests build objects and take a picture through
 * their camera. A window's painter keeps its own copy of a texture, so several tests paint, change
 * the source and paint again to learn which state is on show. The screen size has to be set before
 * that, since the list and the painted area are both taken from it.
 */
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

using namespace Engine;

namespace {

class PainterTest : public EngineTest {
protected:
    /// The texture stretched over the whole screen.
    static Bitmap Show(OffscreenWindow& window, const Texture& texture) {
        DrawList list;
        list.Reset(Screen::Get().Size());
        list.AddQuad(texture, Screen::Get().SafeArea(), {Vec2(0.0f), Vec2(1.0f)});
        window.GetPainter().Paint(list, Screen::Get().GameArea());
        return window.GetPainter().ReadPixels();
    }
};

TEST_F(PainterTest, SpritesAreFoundByPath) {
    const Sprite& sprite = Assets::Get().Load<const Sprite>("Units\\Soldier/head");
    EXPECT_EQ(&sprite, Assets::Get().Load<SpriteAtlas>("Units").Find("Soldier/head"));
    // An empty path, a set without a sprite, an unknown sprite and an unknown set all give null. A
    // component that names such a sprite throws instead.
    for (const char* missing : {"", "Kit", "Kit/nothing", "Nothing/white"}) {
        EXPECT_EQ(Sprite::Find(missing), nullptr) << missing;
    }
    EXPECT_THAT([&] { Make(R"({"SpriteRenderer": {"sprite": "Kit/nothing"}})"); }, FailsWith("Kit/nothing"));

    // Packed as one set, the screens' kit and their icons draw from one texture, and so can share a draw call.
    EXPECT_EQ(Assets::Get().Load<const Sprite>("Kit/white").texture,
              Assets::Get().Load<const Sprite>("Hud/deck").texture);
}

TEST_F(PainterTest, DrawsSpritesInEveryLookBetweenBars) {
    Screen::Get().SetWindowSize({800, 960});
    Object& root = Make(R"({"Camera": {"background": "#204060"}, "children": {
        "Tint": {"position": [-4, 7], "SpriteRenderer": {"sprite": "Kit/white", "size": 2, "tint": "#ff000080"}},
        "Add": {"position": [0, 7], "SpriteRenderer": {"sprite": "Kit/white", "size": 2, "tint": "#404040",
                                                       "blend": "Additive"}},
        "Edge": {"position": [7.2, 7], "SpriteRenderer": {"sprite": "Kit/white", "size": 2}},
        "Green": {"position": [-3, 4], "SpriteRenderer": {"sprite": "Kit/button_green", "mode": "NineSlice",
                                                          "size": [5, 1.6]}},
        "Grey": {"position": [3, 4], "SpriteRenderer": {"sprite": "Kit/button_green", "mode": "NineSlice",
                                                        "size": [5, 1.6], "grey": true}},
        "Head": {"position": [-4, -1], "scale": 3, "SpriteRenderer": {"sprite": "Units/Goblin/head", "flipX": true}},
        "Hit": {"position": [0, -1], "scale": 3, "SpriteRenderer": {"sprite": "Units/Goblin/head"}},
        "Flash": {"position": [4, -1], "scale": 3, "rotation": 20, "SpriteRenderer": {"sprite": "Units/Goblin/head"}},
        "Panel": {"position": [0, -6], "SpriteRenderer": {"sprite": "Kit/panel", "mode": "NineSlice", "size": [9, 5]}},
        "Stars": {"position": [0, -6], "SpriteRenderer": {"sprite": "Kit/icon_star", "mode": "Tiled",
                                                          "size": [5.3, 1.92]}}}})");
    root.Find("Hit")->RequireComponent<Renderer>().SetFlashAmount(0.5f);
    root.Find("Flash")->RequireComponent<Renderer>().SetFlashAmount(1.0f);

    const Bitmap picture = TakePicture();
    ASSERT_EQ(picture.size, Int2(800, 960));
    // Half red over the background gives (255 + 32) / 2, 64 / 2 and 96 / 2, which is #902030. The
    // additive square sums instead: #204060 + #404040 = #6080a0.
    EXPECT_THAT(ColorAt(picture, {-4.0f, 7.0f}), LooksLike("#902030"));
    EXPECT_THAT(ColorAt(picture, {0.0f, 7.0f}), LooksLike("#6080a0"));
    // The square reaches from 6.2 to 8.2, but the game's area ends between these two points and
    // the black bar begins.
    EXPECT_THAT(ColorAt(picture, {7.1f, 7.0f}), LooksLike("#ffffff"));
    EXPECT_THAT(ColorAt(picture, {7.3f, 7.0f}), LooksLike("#000000"));
    EXPECT_THAT(ColorAt(picture, {4.0f, 0.0f}), LooksLike("#ffffff"));

    const Rgba green = ColorAt(picture, {-3.0f, 4.0f});
    const Rgba grey = ColorAt(picture, {3.0f, 4.0f});
    EXPECT_GT(green.g, green.b + 50);
    // A grey mixed from the green button's channels must lie between its blue and its green.
    EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b && grey.r > green.b && grey.r < green.g);

    const std::string file = DataFolder() + "/shot.png";
    picture.WritePng(file);
    EXPECT_TRUE(Bitmap::ReadImage(file).pixels == picture.pixels);
    EXPECT_THAT([&] { picture.WritePng(DataFolder() + "/no/shot.png"); }, FailsWith("no/shot.png: cannot be written"));
}

TEST_F(PainterTest, AViewportClipsInTheRightPlaceBetweenBars) {
    Screen::Get().SetWindowSize({90, 300});
    Make(R"({"Camera": {"viewport": [0, 0, 1, 0.25]}, "SpriteRenderer": {"sprite": "Kit/white", "size": 500}})");
    const Bitmap picture = TakePicture();
    // Bars of 50 rows leave the game rows 50 to 249. The lowest quarter of these 200 is rows 200
    // to 249, so row 199 is black for lying outside the viewport and row 250 for lying in the bar.
    for (const auto& [row, color] : {std::pair{199, "#000000"}, {200, "#ffffff"}, {249, "#ffffff"}, {250, "#000000"}}) {
        EXPECT_THAT(picture.At({45, row}), LooksLike(color)) << row;
    }
}

TEST_F(PainterTest, ChangedPixelsReachEveryPainter_WhicheverDiesFirst) {
    Screen::Get().SetWindowSize({2, 3});
    const std::vector<Rgba> red(2, {255, 0, 0});
    const std::vector<Rgba> blue(2, {0, 0, 255});
    std::optional<Texture> texture = Texture::Blank({2, 3});
    OffscreenWindow window;
    {
        OffscreenWindow other;
        // Gives this window its copy before the change, so that it has something to catch up on.
        Show(window, *texture);
        texture->Update({0, 1}, {2, 1}, red);
        EXPECT_THAT(Show(other, *texture).At({0, 1}), LooksLike("#ff0000"));
    }
    // So far only the other painter, now gone, has drawn the red row. This window must still
    // receive it together with the new change.
    texture->Update({0, 0}, {2, 1}, blue);
    EXPECT_THAT(Show(window, *texture).At({0, 1}), LooksLike("#ff0000"));

    // Two rows that do not touch change before a single paint, one of them for the second time.
    // Both must arrive, and the later red must win over the blue.
    texture->Update({0, 2}, {2, 1}, blue);
    texture->Update({0, 0}, {2, 1}, red);
    const Bitmap picture = Show(window, *texture);
    EXPECT_THAT(picture.At({1, 0}), LooksLike("#ff0000"));
    EXPECT_THAT(picture.At({1, 2}), LooksLike("#0000ff"));
    EXPECT_THAT([&] { texture->Update({1, 0}, {2, 1}, red); }, FailsWith("do not fit"));

    DrawList stale;
    stale.Reset({2.0f, 3.0f});
    stale.AddQuad(*texture, Screen::Get().SafeArea(), {});
    // The new texture sits in the same storage as the old one, so an address cannot tell them
    // apart. The stale list must draw nothing, and the old copy must not appear under the new
    // texture.
    texture.emplace(Texture::Blank({2, 3}));
    window.GetPainter().Paint(stale, Screen::Get().GameArea());
    EXPECT_EQ(window.GetPainter().DrawCalls(), 0);
    EXPECT_THAT(Show(window, *texture).At({0, 1}), LooksLike("#000000"));
}

TEST_F(PainterTest, ShowsVideoFrames_AndReportsAMissingImageOnce) {
    OffscreenWindow window;
    Texture video = Texture::ForVideo({3, 3});
    EXPECT_THAT(Show(window, video).At({270, 480}), LooksLike("#000000"));
    // The rows are padded: y has 3 rows of 8 bytes, u and v have 2 rows of 4, because half of 3 is
    // rounded up.
    const std::vector<std::uint8_t> y(24, 81);
    const std::vector<std::uint8_t> u(8, 90);
    const std::vector<std::uint8_t> v(8, 240);
    video.UpdateVideo({y.data(), 8}, {u.data(), 4}, {v.data(), 4});
    EXPECT_THAT(Show(window, video).At({270, 480}), LooksLike("#ff0000"));

    const Texture missing = Texture::FromFile("nowhere.png", {4, 4});
    // Two paints need the same missing file, yet a single error is expected.
    Show(window, missing);
    Show(window, missing);
    ExpectError("nowhere.png: cannot be read");
}

TEST_F(PainterTest, ANewSceneFreesTheCopiesItDoesNotDraw_AndReadsThemAgainWhenDrawn) {
    Screen::Get().SetWindowSize({2, 2});
    WriteContent("scenes/Empty.json", R"({"children": {}})");
    const std::string file = DataFolder() + "/page.png";
    // Rewrites the file behind the texture. The color seen afterwards tells whether the painter
    // kept its copy or read the file again.
    const auto paint = [&](std::string_view color) {
        Bitmap{.size = {2, 2}, .pixels = std::vector(4, Rgba::From(Color::Parse(color).value()))}.WritePng(file);
    };
    const Texture page = Texture::FromFile(file, {2, 2});
    OffscreenWindow window;

    paint("#ff0000");
    EXPECT_THAT(Show(window, page).At({1, 1}), LooksLike("#ff0000"));
    paint("#0000ff");
    window.Capture();
    EXPECT_THAT(Show(window, page).At({1, 1}), LooksLike("#ff0000")) << "kept while the scene stays";
    Wait(9.0f);
    window.Capture();
    EXPECT_THAT(Show(window, page).At({1, 1}), LooksLike("#ff0000")) << "kept while drawn now and then";
    Wait(11.0f);
    window.Capture();
    EXPECT_THAT(Show(window, page).At({1, 1}), LooksLike("#ff0000")) << "kept within the budget, undrawn or not";

    paint("#00ff00");
    // The scene changes within the step, and the capture then draws a scene without the page. That
    // frees the copy, so the next paint reads the green file.
    Scenes::Get().Load("Empty");
    Step();
    window.Capture();
    EXPECT_THAT(Show(window, page).At({1, 1}), LooksLike("#00ff00"));
}

TEST_F(PainterTest, APageTallerThanABandOfRowsArrivesWhole) {
    Screen::Get().SetWindowSize({90, 160});
    Bitmap bands{.size = {1, 3 * 64 + 10}};
    for (const char* color : {"#ff0000", "#00ff00", "#0000ff"}) {
        // Resizing appends, so the colors lie below each other in bands of 64, 64 and 74 rows, 202
        // in all.
        bands.pixels.resize(bands.pixels.size() + (std::string_view(color) == "#0000ff" ? 74 : 64),
                            Rgba::From(Color::Parse(color).value()));
    }
    const std::string file = DataFolder() + "/bands.png";
    bands.WritePng(file);
    OffscreenWindow window;
    const Bitmap picture = Show(window, Texture::FromFile(file, bands.size));
    // Row 159 of the picture falls on row 201 of the image, among the ten rows left after three
    // times 64.
    for (const auto& [row, color] : {std::pair{20, "#ff0000"}, {60, "#00ff00"}, {120, "#0000ff"}, {159, "#0000ff"}}) {
        EXPECT_THAT(picture.At({45, row}), LooksLike(color)) << row;
    }
    Show(window, Texture::FromFile(file, {1, 201}));
    ExpectError("bands.png: is 1 x 202, not 1 x 201");
}

} // namespace
