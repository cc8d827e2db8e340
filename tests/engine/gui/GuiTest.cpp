/*
 * Plays a user's touches against a window of the immediate-mode Gui with a Game component lying
 * under it. Tool draws the window from OnGui with whatever contents a test hands to Show, and Game
 * counts the presses that get past it. Tests send pixels to Pointer, step some frames and look at
 * the variables their contents have written.
 */
#include "engine/gui/Gui.h"

#include "engine/input/Pointer.h"
#include "engine/render/ScenePass.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class Tool final : public Component {
public:
    Rect rect = Rect::FromSize({20.0f, 20.0f}, {300.0f, 0.0f});
    Gui::Contents contents;

private:
    // Window hands back where the window now is. Keeping that for the next frame is what makes a
    // drag last.
    void OnGui() override { rect = Gui::Get().Window(0, rect, "<b>Tool</b>", contents); }
};

/// Lies under the whole screen, as the game does.
class Game final : public Component, public IHitSource, public IPointerDownHandler {
public:
    int presses = 0;

private:
    void OnCreate() override { Pointer::Get().AddSource(this); }
    // Reports a hit wherever the pointer is, so a press that the window does not take always
    // counts here.
    void CollectHits(const PointerPosition&, std::vector<Hit>& hits) const override { hits.push_back({&GetObject()}); }
    void OnPointerDown(const PointerEvent&) override { ++presses; }
};

/// The first control of the window lies from (28, 53) on, and is 284 wide. One unit is one pixel.
class GuiTest : public EngineTest {
protected:
    GuiTest() {
        Screen::Get().SetWindowSize({640, 1136});
        Register<Tool, Game>();
        m_Tool = Make(R"({"Tool": {}, "Game": {}})").GetComponent<Tool>();
    }

    // The contents run again in later frames, so what they capture by reference must outlive the
    // last Step of the test.
    void Show(Gui::Contents contents) {
        m_Tool->contents = std::move(contents);
        Step(4);
    }

    // Both events arrive before a frame is run, so the Gui has to notice a press that is already
    // over.
    void Tap(Vec2 pixel) {
        Pointer::Get().Down(pixel);
        Pointer::Get().Up(pixel);
        Step(3);
    }

    int GamePresses() const { return m_Tool->RequireComponent<Game>().presses; }

    // Neither Tool nor Game has a renderer, so whatever is in the list comes from the Gui.
    static bool DrawsAnything() {
        DrawList list;
        ScenePass::Get().Draw(list);
        return !list.Batches().empty();
    }

    Gui& m_Gui = Gui::Get();
    Tool* m_Tool;
};

TEST_F(GuiTest, TapWithinOneFrame_ClicksOnceAndIsKeptFromTheGame) {
    int clicks = 0;
    Show([&] { clicks += m_Gui.Button("Go", {100, 40}) ? 1 : 0; });
    // The button covers (28, 53) to (128, 93), so this lands on it and (600, 900) lies outside the
    // window.
    Tap({60, 70});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GamePresses(), 0);

    Tap({600, 900});
    EXPECT_EQ(GamePresses(), 1);

    // Switching the game's pointer off must leave the Gui usable.
    Pointer::Get().SetEnabled(false);
    Tap({60, 70});
    EXPECT_EQ(clicks, 2);

    m_Gui.SetScale(2.0f);
    Step();
    // At scale 2 this pixel is the point (120, 85) of the Gui, within the button. Unscaled it
    // would miss.
    Tap({240, 170});
    EXPECT_EQ(clicks, 3);
}

TEST_F(GuiTest, WindowThatIsNoLongerDrawn_VanishesAndLetsTouchesThrough) {
    Show([&] { m_Gui.Button("Go"); });
    EXPECT_TRUE(DrawsAnything());
    m_Tool->SetEnabled(false);
    Step();
    EXPECT_FALSE(DrawsAnything());
    Tap({60, 60});
    EXPECT_EQ(GamePresses(), 1);
}

TEST_F(GuiTest, Window_FollowsItsHandleAndStaysOnTheScreen) {
    Show([&] { m_Gui.DragWindow(Gui::TitleBar); });
    // The window is gripped 10 right of and below its corner at (20, 20), so the finger at (130,
    // 230) puts the corner at (120, 220).
    Pointer::Get().Down({30, 30});
    Pointer::Get().Move({130, 230});
    Step(2);
    EXPECT_EQ(m_Tool->rect.min, Vec2(120, 220));

    // The release counts as the last move. The corner would go to (4990, -60) and is held at 640 -
    // 300 = 340 and at 0; the move after it must do nothing.
    Pointer::Get().Up({5000, -50});
    Pointer::Get().Move({200, 200});
    Step(3);
    EXPECT_EQ(m_Tool->rect.min, Vec2(340, 0));
}

TEST_F(GuiTest, Rows_ShareOutTheWidthWithoutWideningTheWindow) {
    const std::vector<std::string> titles{"Log", "A much longer title"};
    int tab = -1;
    bool isOn = false;
    Show([&] {
        tab = m_Gui.Toolbar(tab, titles, {.height = 30});
        m_Gui.Row([&] {
            m_Gui.FlexibleSpace();
            isOn = m_Gui.Toggle(isOn, "Lock", {.width = 60});
        });
    });
    // The row ends at 28 + 284 = 312, so x = 300 hits the last tab, and below it the toggle of 60
    // that the flexible space has pushed to the right.
    Tap({300, 70});
    Tap({300, 100});
    EXPECT_EQ(tab, 1);
    EXPECT_TRUE(isOn);
    // Many frames, because a window that grew a little in each would pass after a few.
    Step(30);
    EXPECT_EQ(m_Tool->rect.Size().x, 300.0f);
}

TEST_F(GuiTest, ScrollView_FollowsTheWheelAndTheCallersWish) {
    float position = 0.0f;
    Show([&] { position = m_Gui.ScrollView(position, {.height = 100}, [&] { m_Gui.Label("x", {.height = 600}); }); });
    Pointer::Get().Wheel({60, 90}, {0, -1});
    Step(3);
    EXPECT_GT(position, 0.0f);
    EXPECT_LT(position, 200.0f);

    // The caller may ask for more than there is: 600 of content in a view of 100 leaves 500 to
    // scroll.
    position = std::numeric_limits<float>::max();
    Step(3);
    EXPECT_EQ(position, 500.0f);
}

TEST_F(GuiTest, ExceptionInsideAWindow_IsLoggedAndTheGuiGoesOn) {
    // Thrown two levels deep, so the scroll view and the row must both be closed for the next
    // frame to work. Assigned without Show, which would step four frames with it.
    m_Tool->contents = [&] { m_Gui.ScrollView(0.0f, {}, [&] { m_Gui.Row([] { Fail("broken tool"); }); }); };
    Step();
    ExpectError("broken tool");
    Show([&] { m_Gui.Label("fine"); });
    EXPECT_TRUE(DrawsAnything());
    EXPECT_THAT([&] { m_Gui.Button("Stray"); }, FailsWith("inside a window"));
}

} // namespace
} // namespace Engine
