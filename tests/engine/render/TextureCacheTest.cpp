/*
 * Checks which textures a cache frees when it is over its budget. Each case fills a fresh cache
 * with three pages at times 0 to 2, names the pages that the coming list draws, and reads from the
 * remaining bytes which pages survived.
 */
#include "engine/render/TextureCache.h"

#include "engine/render/OffscreenWindow.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

#include <array>
#include <limits>
#include <vector>

using namespace Engine;

namespace {

class TextureCacheTest : public EngineTest {};

TEST_F(TextureCacheTest, FreesThePagesDrawnLongestAgo_OnlyWhileOverTheBudgetAndOnlyThoseIdleAndUndrawn) {
    Screen::Get().SetWindowSize({2, 2});
    OffscreenWindow window;
    // Of 4, 16, 64 and 256 bytes, so that the bytes kept tell which pages are.
    std::array pages{Texture::Blank({1, 1}), Texture::Blank({2, 2}), Texture::Blank({4, 4}), Texture::Blank({8, 8})};
    // As a limit for idleness, infinity lies after each draw time, so no page is spared for having
    // been drawn lately.
    constexpr double Never = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double idleBefore;
        std::size_t budget;
        /// Pages 0 to 2 are kept, last drawn at times 0 to 2.
        std::vector<int> drawn;
        std::size_t bytesLeft;
    };
    // The three pages take 4 + 16 + 64 = 84 bytes. With page 3 to come they need 340, so a budget
    // of 336 costs the oldest its 4 bytes.
    for (const Case& test : {
             Case{"within the budget", Never, 84, {}, 84},
             Case{"the oldest alone is enough", Never, 82, {}, 80},
             Case{"the pages still to upload count", Never, 336, {3}, 80},
             Case{"a page drawn lately stays", 1.5, 0, {}, 64},
             Case{"a page that the list draws stays", Never, 0, {1}, 16},
         }) {
        TextureCache cache(window.GetRenderer());
        for (int page = 0; page < 3; ++page) {
            // The last argument is the time of drawing, here equal to the page's number.
            ASSERT_NE(cache.Get(pages.at(page), false, page), nullptr);
        }
        DrawList list;
        list.Reset(Screen::Get().Size());
        for (const int page : test.drawn) {
            list.AddQuad(pages.at(page), {Vec2(0.0f), Vec2(1.0f)}, {Vec2(0.0f), Vec2(1.0f)});
        }
        cache.FreeUnused(list, test.idleBefore, test.budget);
        EXPECT_EQ(cache.Bytes(), test.bytesLeft) << test.name;
    }
}

} // namespace
