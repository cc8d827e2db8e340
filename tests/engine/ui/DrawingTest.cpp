/*
 * Checks what the UI hands over for drawing: covered area, colours, greying and the number of
 * batches. A test builds widgets from a template, changes them and has the scene drawn into the
 * fixture's one draw list, which it reads back as a summed area or through the last vertex or
 * batch, the one drawn on top. Pointer input and stepped frames drive the changes that take time,
 * such as a press or a moving bar.
 */
#include "UiTest.h"
#include "engine/render/ScenePass.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"

using namespace Engine;

namespace {

class DrawingTest : public UiTest {
protected:
    // The returned list is filled anew by the next call, so read it before drawing again.
    const DrawList& Draw() {
        ScenePass::Get().Draw(m_List);
        return m_List;
    }

    /// In canvas pixels, two of which make one of the screen's.
    float DrawnArea() {
        const DrawList& list = Draw();
        float area = 0.0f;
        for (const DrawList::Batch& batch : list.Batches()) {
            const auto corner = [&](int index) {
                // Indices count from the batch's first vertex, not from the start of the list.
                return list.Vertices()[batch.firstVertex + list.Indices()[batch.firstIndex + index]].position;
            };
            for (int index = 0; index < batch.indexCount; index += 3) {
                const Affine triangle{corner(index + 1) - corner(index), corner(index + 2) - corner(index)};
                // The determinant is twice the triangle's area in screen pixels, and a screen
                // pixel covers 2 x 2 canvas pixels, so the factor is 4 / 2.
                area += 2.0f * std::fabs(triangle.Determinant());
            }
        }
        return area;
    }

private:
    DrawList m_List;
};

TEST_F(DrawingTest, Image_CoversItsClampedFillAmount) {
    Build(R"("A": {"Widget": {"size": [200, 100]}, "Image": {}})");
    auto& image = Get<Image>("A");
    // The full image is 200 x 100 = 20000. An amount of 7 is clamped to the whole and -1 to
    // nothing, and NaN counts as 0.
    const std::pair<float, float> amounts[] = {{0.25f, 5000}, {0.625f, 12500}, {7.0f, 20000}, {-1.0f, 0}, {NAN, 0}};
    for (const char* sprite : {"Kit/none", "Kit/icon_gem", "Kit/bar_fill_red"}) {
        image.SetSprite(Sprite::Find(sprite));
        for (const auto& [name, direction] : EnumMembers<FillDirection>) {
            image.SetFillDirection(direction);
            for (const auto& [amount, area] : amounts) {
                image.SetFillAmount(amount);
                EXPECT_NEAR(DrawnArea(), area, 2.0f) << sprite << ' ' << name << ' ' << amount;
            }
        }
    }
    image.SetSprite(Sprite::Find("Kit/icon_gem"));
    image.SetFillAmount(1.0f);
    image.SetKeepsAspect(true);
    // A square sprite in 200 by 100 keeps its shape at 100 by 100.
    EXPECT_NEAR(DrawnArea(), 10000.0f, 2.0f);
}

TEST_F(DrawingTest, FadesPressesAndGrey_ReachEverythingBelowAlsoInARaisedCanvas) {
    Build(R"("Buy": {"Widget": {"size": 200}, "Button": {}, "CanvasGroup": {"alpha": 0.5}, "children": {
        "Icon": {"Canvas": {"overridesSorting": true}, "CanvasGroup": {"alpha": 0.5},
                 "Image": {"sprite": "Kit/icon_gem"}}}})");
    // The alphas multiply even across the raised canvas: 0.5 x 0.5 x 255 is 63.75, rounded to 64.
    EXPECT_EQ(Draw().Vertices().back().color, (Rgba{255, 255, 255, 64}));

    Pointer::Get().Down(Pixel({0, 0}));
    Step();
    EXPECT_LT(Draw().Vertices().back().color.r, 255);
    Release({0, 0});
    Wait(0.2f);
    EXPECT_EQ(Draw().Vertices().back().color.r, 255);

    Get<Button>("Buy").SetInteractable(false);
    EXPECT_TRUE(Draw().Batches().back().grey);

    Root().RequireComponent<Canvas>().SetEnabled(false);
    EXPECT_EQ(DrawnArea(), 0.0f);
}

TEST_F(DrawingTest, WorldCanvases_ShareOneDrawCall) {
    for (int bar = 0; bar < 3; ++bar) {
        Make(R"({"scale": 0.01, "Canvas": {"mode": "World"}, "Image": {"sprite": "Kit/bar_track"},
                 "children": {"Fill": {"Widget": {"anchor": "stretch"}, "Image": {}}}})");
    }
    Step();
    EXPECT_EQ(Draw().Batches().size(), 1u);
    // Three bars of two images, the fill stretched over its track, make six rectangles of 80 by
    // 54.
    EXPECT_NEAR(DrawnArea(), 6 * 80 * 54, 2.0f);
}

TEST_F(DrawingTest, ProgressBar_MovesInRealTimeAndFinishesWhenHidden) {
    Build(R"("Bar": {"Image": {}, "ProgressBar": {"fill": "Bar", "maximum": 200, "value": 50}})");
    auto& bar = Get<ProgressBar>("Bar");
    const auto& fill = Get<Image>("Bar");
    float told = 0.0f;
    bar.OnChanged().Add({this, [&told](float shown, float) { told = shown; }});
    EXPECT_EQ(fill.FillAmount(), 0.25f);

    Time::SetScale(0.0f);
    // The target lies beyond the maximum, so the bar comes to rest at 200.
    bar.AnimateTo(900.0f);
    Step(3);
    EXPECT_TRUE(bar.IsAnimating());
    EXPECT_GT(told, 50.0f);
    EXPECT_LT(fill.FillAmount(), 1.0f);
    Wait(0.3f);
    EXPECT_FALSE(bar.IsAnimating());
    EXPECT_EQ(told, 200.0f);

    bar.AnimateTo(100.0f);
    At("Bar").SetActive(false);
    // Hiding the bar takes it to its target at once, 100 of 200, without another frame.
    EXPECT_EQ(fill.FillAmount(), 0.5f);
    // A maximum of 0 must give an empty bar and not a division by zero.
    bar.SetMaximum(0.0f);
    EXPECT_EQ(fill.FillAmount(), 0.0f);
}

} // namespace
