/*
 * Builds small widgets from JSON and drives them by frames, real time or pointer input: a
 * countdown bar, a growing pop-up, a button, a bar's text and the rarity colours. The countdown
 * tests share one bar and a counter of its callbacks, which the fixture sets up before each test.
 * The others make their own object and read its scale or text.
 */
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "framework/widgets/BarViewTextMeshPro.h"
#include "framework/widgets/ProgressBarCDT.h"
#include "framework/widgets/RichTextColorHelper.h"
#include "support/GameTest.h"

using Engine::Vec2;

namespace {

class CountdownTest : public GameTest {
protected:
    // The bar is made inactive so that Set can hand it 9 of 12 seconds before it is first enabled,
    // which starts the count. With the time scale at zero, the number can move only if the widget
    // counts real time.
    CountdownTest() {
        Engine::Time::SetScale(0.0f);
        m_Bar.RequireComponent<ProgressBarCDT>().Set(9, 12, {this, [this] { ++m_Calls; }});
        m_Bar.SetActive(true);
    }

    const std::string& Number() const { return m_Bar.RequireComponent<Engine::Text>().GetText(); }

    Engine::Object& m_Bar =
        Make(R"({"active": false, "Image": {}, "Text": {}, "ProgressBarCDT": {"imgBar": ".", "txtNumber": "."}})");
    int m_Calls = 0;
};

TEST_F(CountdownTest, ItCountsRealSecondsExceptWhilePaused_AndCallsBackOnce) {
    EXPECT_EQ(Number(), "09");
    // Three seconds take 9 down to 6, and the ten paused ones must not count. The fill is the
    // remaining share of the total, 6 / 12 = 0.5.
    Wait(3.0f);
    m_Bar.RequireComponent<ProgressBarCDT>().Pause();
    Wait(10.0f);
    EXPECT_EQ(Number(), "06");
    EXPECT_NEAR(m_Bar.RequireComponent<Engine::Image>().FillAmount(), 0.5f, 0.01f);

    m_Bar.RequireComponent<ProgressBarCDT>().Resume();
    // Together with the first three seconds this makes 8.9 of 9, just short of the callback. One
    // second more passes the end, and the count of calls shows that it fires once.
    Wait(5.9f);
    EXPECT_EQ(m_Calls, 0);
    Wait(1.0f);
    EXPECT_EQ(m_Calls, 1);
    EXPECT_EQ(Number(), "00");
}

TEST_F(CountdownTest, ItRestartsWhenEnabledAgain_AndEndsSilentlyWithItsObject) {
    // One second is left when the bar is disabled. Enabling it starts again from 9, so two seconds
    // later it reads 07; a count that merely went on would have ended.
    Wait(8.0f);
    m_Bar.SetActive(false);
    Wait(2.0f);
    m_Bar.SetActive(true);
    Wait(2.0f);
    EXPECT_EQ(Number(), "07");

    // Seven seconds were still to run, so the wait of ten would reveal a callback that outlived
    // the bar.
    Engine::Destroy(m_Bar);
    Wait(10.0f);
    EXPECT_EQ(m_Calls, 0);
}

using WidgetsTest = GameTest;

TEST_F(WidgetsTest, APopUpGrowsAStepAFrameToItsOwnScale_AlsoWhenHiddenOnTheWay) {
    Engine::Time::SetScale(0.0f);
    Engine::Object& popup = Make(R"({"scale": 2, "MotionPopup": {}})");
    // The growth is 0.1 a frame. A new object's first frame adds nothing, so nine frames give 0.8;
    // after the object is enabled again it starts from zero, and four frames give 0.4.
    Step(9);
    EXPECT_FLOAT_EQ(popup.LocalScale().x, 0.8f);

    popup.SetActive(false);
    popup.SetActive(true);
    Step(4);
    EXPECT_FLOAT_EQ(popup.LocalScale().x, 0.4f);

    popup.SetActive(false);
    // Twenty steps of 0.1 would reach the object's own scale of 2. It is hidden all the while, and
    // must still end at that scale and not stay stuck at 0.4.
    Step(21);
    EXPECT_EQ(popup.LocalScale(), Vec2(2.0f));
}

TEST_F(WidgetsTest, TheKitsButtonGivesWayWhileItIsHeld) {
    const Engine::Object& button =
        Make(R"({"Canvas": {}, "TouchReceiver": {}, "children": {"Buy": {"extends": "Kit/Button"}}})").Child(0);
    Step();
    // The pointer takes window pixels, so the button's world position goes through the camera and
    // then the screen.
    const Vec2 pixel = Engine::Screen::Get().ToWindow(Engine::Camera::MainView().WorldToScreen(button.Position()));
    Engine::Pointer::Get().Down(pixel);
    Step();
    EXPECT_EQ(button.LocalScale(), Vec2(0.95f));
    // Released far from the button, which must return to full size all the same.
    Engine::Pointer::Get().Up(Vec2(1.0f));
    Step();
    EXPECT_EQ(button.LocalScale(), Vec2(1.0f));
}

TEST_F(WidgetsTest, ABarsTextFollowsTheBar_AndKnowsWhenItWouldReadTheSame) {
    const Engine::Object& bar = Make(R"({
        "Image": {}, "Text": {},
        "ProgressBar": {"fill": ".", "maximum": 2000, "onChanged": ["BarViewTextMeshPro.UpdateView"]},
        "BarViewTextMeshPro": {"text": ".", "prefix": "~", "suffix": "!", "numberUnit": "m", "numDecimals": 1,
                               "showMaxValue": true}})");
    auto& view = bar.RequireComponent<BarViewTextMeshPro>();
    // The value reaches the text only through the onChanged entry, which names the view's method.
    // One decimal turns 1234.56 into 1,234.6; the unit follows both numbers, while prefix and
    // suffix enclose the whole.
    bar.RequireComponent<Engine::ProgressBar>().SetValue(1234.56f);
    EXPECT_EQ(view.Text().GetText(), "~1,234.6m/2,000.0m!");

    view.UpdateView(0.0f, 1.0f);
    // 0.25 is exact in binary, so this is a true tie: it goes to the even digit, 0.2, and not up
    // to 0.3.
    EXPECT_FLOAT_EQ(view.GetRoundedDisplayValue(0.25f), 0.2f);
    EXPECT_TRUE(view.CanUpdateView(1.0f, 0.0f));
    // The maximum is now 1, and 7 is asked straight after 1: it would read the same, so it is
    // refused. The 0 that follows is accepted again, and so is a negative value.
    EXPECT_FALSE(view.CanUpdateView(7.0f, 0.0f));
    EXPECT_TRUE(view.CanUpdateView(0.0f, 0.0f));
    EXPECT_TRUE(view.CanUpdateView(-1.0f, 0.0f));
}

TEST(RichTextColorTest, AValueThatIsNoRarityIsColouredLikeNormal) {
    using RichTextColorHelper::ToRichTextRarity;
    EXPECT_EQ(ToRichTextRarity("Mage", Rarity::Epic), "<color=#ee36ff>Mage</color>");
    // Compared with the function's own output for Normal, so that colour can change without
    // touching the test.
    EXPECT_EQ(ToRichTextRarity("Mage", static_cast<Rarity>(-1)), ToRichTextRarity("Mage", Rarity::Normal));
}

} // namespace
