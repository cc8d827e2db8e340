/*
 * Checks how a draw list gathers pieces into draw calls, and what it cuts or drops on the way. The
 * fixture begins with an empty list for an area of 100 by 200 and a page with a solid texel for
 * fills to sample. Tests add overlapping or separate pieces, then read the batches, indices and
 * vertices back as quads per call or as the x of the corners. The order of adding matters, because
 * the calls already made decide which one the next piece can join.
 */
#include "engine/render/DrawList.h"

#include "support/EngineTest.h"

#include <set>

using namespace Engine;
using testing::ElementsAre;

namespace {

const Rect Whole{Vec2(0.0f), Vec2(1.0f)};

Rect Square(float x, float y) {
    return Rect::FromSize({x, y}, Vec2(10.0f));
}

class DrawListTest : public testing::Test {
protected:
    DrawListTest() {
        m_Page.SetSolidTexel({1.0f, 1.0f});
        m_List.Reset({100.0f, 200.0f});
    }

    std::vector<int> QuadsInEachCall() const {
        std::vector<int> quads;
        for (const DrawList::Batch& batch : m_List.Batches()) {
            // A quad is two triangles, hence six indices. A batch with loose triangles in it would
            // be miscounted here.
            quads.push_back(batch.indexCount / 6);
        }
        return quads;
    }

    /// The x of every corner that each call's indices reach.
    std::vector<std::set<float>> ColumnsOfEachCall() const {
        std::vector<std::set<float>> calls;
        for (const DrawList::Batch& batch : m_List.Batches()) {
            std::set<float>& columns = calls.emplace_back();
            // Indices count from the batch's own first vertex, so firstVertex has to be added. The
            // set sorts and removes duplicates, which lets tests list the columns in ascending
            // order.
            for (const int index : m_List.Indices().subspan(batch.firstIndex, batch.indexCount)) {
                columns.insert(m_List.Vertices()[batch.firstVertex + index].position.x);
            }
        }
        return calls;
    }

    std::set<float> Columns() const {
        std::set<float> columns;
        for (const Vertex& vertex : m_List.Vertices()) {
            columns.insert(vertex.position.x);
        }
        return columns;
    }

    Texture m_Page = Texture::Blank({64, 64});
    Texture m_OtherPage = Texture::Blank({64, 64});
    Sprite m_Sprite{.texture = &m_Page,
                    .uv = {Vec2(0.0f), Vec2(0.5f)},
                    .flashOffset = Vec2(0.5f, 0.0f),
                    .size = Vec2(32.0f),
                    .border = {10.0f, 0.0f, 6.0f, 0.0f}};
    DrawList m_List;
};

TEST_F(DrawListTest, TintsFlashesAndFillsShareACall_AnotherTextureGreyOrBlendDoesNot) {
    // All pieces lie on one square, so none can slip back past another kind. The first call has
    // five quads from four pieces, as the half flash takes two: 1 + 1 + 2 + 1.
    m_List.AddFill(Square(0, 0), {});
    m_List.AddSprite(m_Sprite, Square(0, 0), {.tint = Color::Black()});
    m_List.AddSprite(m_Sprite, Square(0, 0), {.flash = 0.5f});
    m_List.AddFill(Square(0, 0), {});
    m_List.AddSprite(m_Sprite, Square(0, 0), {.grey = true});
    m_List.AddSprite(m_Sprite, Square(0, 0), {.blend = Blend::Additive});
    m_List.AddQuad(m_OtherPage, Square(0, 0), Whole);
    m_List.AddFill(Square(0, 0), {});
    EXPECT_THAT(QuadsInEachCall(), ElementsAre(5, 1, 1, 1, 1));
    // The list had no texture yet when this fill was added, so its uv can only come from the page
    // that the sprite brought later.
    EXPECT_EQ(m_List.Vertices().front().uv, m_Page.SolidUv()) << "the first fill, made before the sprite";
}

TEST_F(DrawListTest, ALaterPieceJoinsAnEarlierCallOfItsKind_UnlessWhatLiesBetweenOverlapsIt) {
    // Labels on icons, side by side.
    for (const float x : {0.0f, 20.0f, 40.0f}) {
        m_List.AddSprite(m_Sprite, Square(x, 0));
        m_List.AddQuad(m_OtherPage, Square(x + 2, 2), Whole);
    }
    EXPECT_THAT(ColumnsOfEachCall(),
                ElementsAre(ElementsAre(0, 10, 20, 30, 40, 50), ElementsAre(2, 12, 22, 32, 42, 52)));

    // Under the last label it would be drawn over it.
    m_List.AddSprite(m_Sprite, Square(44, 4));
    m_List.AddQuad(m_OtherPage, Square(70, 0), Whole);
    EXPECT_THAT(QuadsInEachCall(), ElementsAre(3, 4, 1));
    EXPECT_THAT(ColumnsOfEachCall()[2], ElementsAre(44, 54));
}

TEST_F(DrawListTest, WhatCannotBeSeenIsDropped) {
    // This one ends exactly at x = 0 and the next begins at y = 200: touching the area does not
    // count as being in it.
    m_List.AddSprite(m_Sprite, Square(-10, 0));
    m_List.AddSprite(m_Sprite, Square(0, 200));
    m_List.AddSprite(m_Sprite, Square(NAN, 0));
    m_List.AddSprite(m_Sprite, Square(0, 0), {.tint = Color::Clear(), .flash = 1.0f});
    m_List.PushClip(Square(0, 0));
    m_List.AddSprite(m_Sprite, Square(20, 0));
    // Nested clips intersect. 0 to 10 and 20 to 30 have nothing in common, so even the large fill
    // is dropped.
    m_List.PushClip(Square(20, 0));
    m_List.AddFill({Vec2(0.0f), Vec2(100.0f)}, {});
    EXPECT_TRUE(m_List.Batches().empty());
}

TEST_F(DrawListTest, APieceInItsOwnSpace_LeavesTheSpaceAsItWas_AlsoWhenItsDrawingFails) {
    m_List.PushTransform(Affine::From({0.0f, 0.0f}, 0.0f, Vec2(2.0f)));
    // The inner transform applies first: (0 + 5) * 2 = 10 and (10 + 5) * 2 = 30.
    m_List.WithTransform(Affine::From({5.0f, 0.0f}, 0.0f, Vec2(1.0f)),
                         [&] { m_List.AddSprite(m_Sprite, Square(0, 0)); });
    EXPECT_THAT(Columns(), ElementsAre(10, 30));
    EXPECT_THROW(m_List.WithTransform(Affine::From({0.0f, 0.0f}, 0.0f, Vec2(3.0f)), [] { Fail("broken"); }), Error);
    EXPECT_EQ(m_List.PixelScale(), 2.0f) << "as the renderer after a failed one draws";
}

TEST_F(DrawListTest, AClipEndsTheCallOnlyWhereItCuts) {
    m_List.AddSprite(m_Sprite, Square(0, 0));
    m_List.PushTransform(Affine::From({20.0f, 20.0f}, 0.0f, Vec2(2.0f)));
    m_List.PushClip({Vec2(0.0f), Vec2(15.0f)});
    // On screen it covers 20 to 40, inside the clip of 20 to 50, so it joins the first call. The
    // next one covers 40 to 60 and is cut at 50, which takes a call with a clip.
    m_List.AddSprite(m_Sprite, Square(0, 0));
    m_List.AddSprite(m_Sprite, Square(10, 0));
    m_List.PopTo(0);
    // Over the clipped pieces, and cut by their clip.
    m_List.AddSprite(m_Sprite, Square(35, 15));
    ASSERT_THAT(QuadsInEachCall(), ElementsAre(2, 1, 1));
    // The clip counts y from the bottom: 20 to 50 from the top of 200 becomes 150 to 180.
    EXPECT_EQ(m_List.Batches()[1].clip, (Rect{{20.0f, 150.0f}, {50.0f, 180.0f}}));
}

TEST_F(DrawListTest, NineSliceMarginsKeepTheirSizeUntilTheyMustShrink) {
    m_List.AddNineSlice(m_Sprite, {{0.0f, 0.0f}, {90.0f, 10.0f}});
    EXPECT_THAT(Columns(), ElementsAre(0, 10, 84, 90));

    m_List.Reset({100.0f, 200.0f});
    m_List.AddNineSlice(m_Sprite, {{0.0f, 0.0f}, {8.0f, 10.0f}});
    // Margins of 10 and 6 do not fit into 8. Both are halved, to 5 and 3, and the middle column
    // has no width left.
    EXPECT_THAT(Columns(), ElementsAre(0, 5, 8));
}

TEST_F(DrawListTest, TheLastTileIsCutRatherThanSqueezed) {
    m_List.AddTiled(m_Sprite, {{0.0f, 0.0f}, {80.0f, 32.0f}});
    EXPECT_THAT(Columns(), ElementsAre(0, 32, 64, 80));
    // The third tile has 16 of its 32 units left, so its uv ends at half of 0.5.
    EXPECT_EQ(m_List.Vertices().last(4)[1].uv.x, 0.25f);
}

TEST_F(DrawListTest, TrianglesJoinTheCallWithTheirOwnVertices_AndBadIndicesAreRefused) {
    const std::vector<Vertex> corners{{{0.0f, 0.0f}}, {{9.0f, 0.0f}}, {{0.0f, 9.0f}}};
    m_List.AddSprite(m_Sprite, Square(0, 0));
    m_List.AddTriangles(nullptr, corners, std::vector<std::uint16_t>{2, 0, 1});
    ASSERT_EQ(m_List.Batches().size(), 1u);
    // The sprite's four vertices come first in the call, which shifts 2, 0, 1 by four.
    EXPECT_THAT(std::vector(m_List.Indices().begin() + 6, m_List.Indices().end()), ElementsAre(6, 4, 5));
    EXPECT_EQ(m_List.Vertices().back().uv, m_Page.SolidUv());

    const std::vector<std::uint16_t> beyond{0, 1, 3};
    EXPECT_THAT([&] { m_List.AddTriangles(nullptr, corners, beyond); }, FailsWith("no triangles of 3 vertices"));
}

} // namespace
