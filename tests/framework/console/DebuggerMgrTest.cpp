/*
 * Exercises the debugger's small and full windows mostly as a player would, with taps and drags at
 * fixed pixels, and reads the outcome from the clipboard, the pointer, the picture and the log.
 * Test pages write their life cycle into a journal, which shows the order in which windows are
 * initialised, entered, left and closed. Other tests feed a log window, a frame counter or a
 * debugger directly. Input takes effect over the following frames, so a tap has to be followed by
 * steps before its result is read.
 */
#include "framework/console/DebuggerMgr.h"

#include "engine/gui/Gui.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Clipboard.h"
#include "engine/render/ScenePass.h"
#include "engine/render/Screen.h"
#include "framework/console/DebuggerWindowTypes.h"
#include "framework/console/LogWindow.h"
#include "framework/console/ToolbarDebuggerWindow.h"
#include "support/HostTest.h"
#include "support/Pictures.h"

using Engine::Pointer;
using Engine::Vec2;
using testing::ElementsAre;
namespace Log = Engine::Log;

namespace Core {
namespace {

// Pages are made by the debugger and out of the tests' reach, so they report through this shared
// place. Taking the entries also empties them, so each check sees only what came since the last
// one.
struct Journal : Engine::Facility<Journal> {
    static std::vector<std::string> Take() { return std::exchange(Get().entries, {}); }

    std::vector<std::string> entries;
    char drawn = ' ';
};

template <char Name, int Priority = 0>
class Page final : public DebuggerWindowBase {
public:
    // The attribute refers to this text, so it is a static array with its own terminator, built
    // from the template's letter.
    static constexpr char Title[] = {Name, '\0'};
    static constexpr DebuggerWindowAttribute Attribute{Title, Priority};

private:
    void OnInit(const Engine::GuiSkin&) override { Note("init"); }
    void OnEnter() override { Note("enter"); }
    void OnExit() override { Note("exit"); }
    void OnClose() override { Note("close"); }

    void OnDraw() override {
        Journal::Get().drawn = Name;
        Engine::Gui::Get().Label(fmt::format("This is page {}.", Name));
    }

    static void Note(std::string_view what) { Journal::Get().entries.push_back(fmt::format("{} {}", what, Name)); }
};

// A window with two child pages of its own, which puts a second row of tabs under the debugger's.
class Book final : public ToolbarDebuggerWindow {
public:
    static constexpr DebuggerWindowAttribute Attribute{"<b>Book</b>"};

private:
    void OnInit(const Engine::GuiSkin& skin) override {
        WindowTabs::Windows pages;
        pages.push_back(std::make_unique<Page<'A'>>());
        pages.push_back(std::make_unique<Page<'B'>>());
        SetChildWindows(std::move(pages), {"A", "B"}, skin);
    }
};

// Where the controls lie on a screen whose pixels are the GUI's units.
constexpr Vec2 FpsButton{70, 70};
constexpr Vec2 CloseTab{560, 48};
constexpr Vec2 MiddleTab{300, 48};
constexpr Vec2 ClearButton{50, 80};
constexpr Vec2 LockToggle{150, 80};
constexpr Vec2 InfoToggle{260, 80};
constexpr Vec2 FirstLine{200, 108};
constexpr Vec2 LastLine{200, 485};
constexpr Vec2 CopyButton{555, 515};

class DebuggerMgrTest : public HostTest {
protected:
    // This size makes one pixel one GUI unit, which the fixed tap positions rely on.
    DebuggerMgrTest() { Engine::Screen::Get().SetWindowSize({640, 1136}); }

    void SwitchOn() {
        GameCore::Debugger().SetDebuggerEnable(true);
        Step(3);
    }

    void Tap(Vec2 pixel) {
        // The press and the release come in the same frame; the steps after them let the GUI
        // handle both and settle.
        Pointer::Get().Down(pixel);
        Pointer::Get().Up(pixel);
        Step(8);
    }

    /// Empty when no line is selected.
    std::string Copy() {
        // The clipboard is emptied first, so that an old text can't pass for a fresh copy.
        Engine::Clipboard::Get().SetText("");
        Tap(CopyButton);
        return Engine::Clipboard::Get().Text();
    }

    static bool DrawsAnything() {
        Engine::DrawList list;
        Engine::ScenePass::Get().Draw(list);
        return !list.Batches().empty();
    }
};

TEST_F(DebuggerMgrTest, LogSetting_IsReadButSwitchesNothing) {
    const std::pair<const char*, bool> cases[] = {{R"([{"Name": "LogEnabled", "Value": "TRUE"}])", true},
                                                  {R"([{"Name": "LogEnabled", "Value": "false"}])", false},
                                                  {"[]", false}};
    for (const auto& [rows, flag] : cases) {
        // The run is ended before the table changes, and the restart reads the new one.
        Quit();
        WriteContent("tables/General.json", fmt::format(R"({{"rows": {}}})", rows));
        GameTest::Restart();
        DebuggerMgr debugger;
        debugger.OnInit();
        // This debugger is driven by hand rather than by the host, so the test also has to end the
        // GUI frame.
        debugger.OnUpdate();
        debugger.OnImGui();
        Engine::Gui::Get().EndFrame();
        // The value is read without regard to case, and a missing row counts as false.
        EXPECT_EQ(debugger.LogEnable(), flag) << rows;
        EXPECT_TRUE(Log::IsEnabled());
        EXPECT_FALSE(DrawsAnything());
    }
}

TEST_F(DebuggerMgrTest, SwitchedOff_SilencesInformationButNeverErrors) {
    GameCore::Debugger().SetDebuggerEnable(false);
    Log::Info("chatter");
    Log::Error("trouble");
    ExpectError("trouble");
    EXPECT_THAT(LogLines(), testing::Not(testing::Contains("info: chatter")));
}

TEST_F(DebuggerMgrTest, SmallWindow_IsDraggedByItsTitle) {
    SwitchOn();
    Log::Warning("low on wood");
    Pointer::Get().Down({60, 30});
    Step(2);
    Pointer::Get().Move({260, 330});
    Step(2);
    Pointer::Get().Up({260, 330});
    Wait(1.0f);
    EXPECT_THAT(TakePicture().At({226, 332}), LooksLike("#6b4226"));

    // The drag from (60, 30) to (260, 330) moved the window by (200, 300), and its button went
    // along. A disabled pointer shows that the tap opened the full window.
    Tap(FpsButton + Vec2(200, 300));
    EXPECT_FALSE(Pointer::Get().IsEnabled());
}

TEST_F(DebuggerMgrTest, FullWindow_GivesTouchesBackHoweverItEnds) {
    // While the full window is open the game gets no touches, so each way of ending it has to
    // enable the pointer again.
    const std::function<void()> endings[] = {
        [this] { Tap(CloseTab); },
        [] { GameCore::Debugger().SetDebuggerEnable(false); },
        [this] { ChangeScene(); },
    };
    for (const auto& end : endings) {
        SwitchOn();
        Tap(FpsButton);
        EXPECT_FALSE(Pointer::Get().IsEnabled());
        end();
        EXPECT_TRUE(Pointer::Get().IsEnabled());
    }
    // The last ending was a scene change, after which the debugger draws nothing until it is
    // switched on again.
    Step();
    EXPECT_FALSE(DrawsAnything());
}

TEST_F(DebuggerMgrTest, LogLine_IsSelectedCopiedFilteredAndCleared) {
    SwitchOn();
    Log::Info("The first wave begins");
    Log::Warning("The pool of arrows has grown to 512, which is more than any wave of this chapter should need");
    Log::Write({Log::Level::Assert, "A tower stands outside the grid"});
    Log::Exception(Engine::Error("The target is gone"), "Map/Archer");
    ExpectError("outside the grid");
    ExpectError("target is gone");
    Tap(FpsButton);

    Tap({200, 208});
    TakePicture();
    // A copy is the message, a blank line and the stack trace. Plain messages have no trace, so
    // theirs end with the two line breaks.
    EXPECT_EQ(Copy(), "The target is gone\n\nMap/Archer");
    Tap(FirstLine);
    EXPECT_EQ(Copy(), "The first wave begins\n\n");
    // A second tap on the selected line takes the selection away.
    Tap(FirstLine);
    EXPECT_EQ(Copy(), "");

    Tap(FirstLine);
    // Hiding the information lines drops the selection of one of them, and the warning moves up to
    // the first place.
    Tap(InfoToggle);
    EXPECT_EQ(Copy(), "");
    Tap(FirstLine);
    EXPECT_THAT(Copy(), testing::StartsWith("The pool"));

    Tap(ClearButton);
    Tap(FirstLine);
    EXPECT_EQ(Copy(), "");
}

TEST_F(DebuggerMgrTest, FullLog_DropsTheSelectionWithItsLineAndCanBeLockedToTheEnd) {
    SwitchOn();
    Log::Info("the oldest");
    Tap(FpsButton);
    Tap(FirstLine);
    // This writes 101 lines while the log keeps a hundred, so the selected one is pushed out.
    for (int line = 0; line <= 100; ++line) {
        Log::Info("line {}", line);
    }
    EXPECT_EQ(Copy(), "");

    Tap(LockToggle);
    // With the view locked to the end, the lowest visible line is the newest.
    Tap(LastLine);
    TakePicture();
    EXPECT_EQ(Copy(), "line 100\n\n");
}

TEST_F(DebuggerMgrTest, Tabs_EnterAndLeaveTheirWindowsAndKeepTheChoiceWhileClosed) {
    DebuggerWindowTypes::Get().Add<Book>();
    SwitchOn();
    // Switching on twice must not initialise the pages again; the journal below has one "init" for
    // each.
    SwitchOn();
    Tap(FpsButton);
    Tap(MiddleTab);
    Tap({450, 82});
    TakePicture();
    EXPECT_THAT(Journal::Take(), ElementsAre("init A", "init B", "enter A", "exit A", "enter B"));

    Tap(CloseTab);
    // The mark is cleared so that 'B' can only come from a draw after the reopening.
    Journal::Get().drawn = ' ';
    Tap(FpsButton);
    EXPECT_EQ(Journal::Get().drawn, 'B');
    ChangeScene();
    // Closing and reopening the full window left no "exit B" or "enter B" here.
    EXPECT_THAT(Journal::Take(), ElementsAre("close A", "close B"));
}

TEST_F(DebuggerMgrTest, Windows_GoBeforeGreaterPrioritiesOnly) {
    DebuggerWindowTypes& types = DebuggerWindowTypes::Get();
    types.Add<Page<'A', 5>>();
    types.Add<Page<'B', 0>>();
    types.Add<Page<'C', 1>>();
    types.Add<Page<'D', 5>>();
    SwitchOn();
    // C with 1 goes before A with 5, while D with 5 does not pass its equal. B with 0 is not
    // sorted as the smallest: it stays behind A.
    EXPECT_THAT(Journal::Take(), ElementsAre("init C", "init A", "init B", "init D"));
}

TEST_F(DebuggerMgrTest, Tint_FollowsTheHundredLinesKept) {
    LogWindow window;
    window.OnLogMessageReceived({Log::Level::Assert, "broken"});
    window.OnLogMessageReceived({Log::Level::Warning, "odd"});
    for (int line = 0; line < 98; ++line) {
        // With the assertion and the warning these 98 lines make exactly a hundred.
        window.OnLogMessageReceived({Log::Level::Info, "fine"});
    }
    for (const char* color : {"#ff0000", "#ffff00", "#ffffff"}) {
        EXPECT_EQ(window.GetLogColor(), Engine::Color::Parse(color));
        // Each further line pushes out the oldest: first the assertion goes and red turns to
        // yellow, then the warning goes and yellow turns to white.
        window.OnLogMessageReceived({Log::Level::Info, "fine"});
    }
}

TEST_F(DebuggerMgrTest, FrameRate_CountsStallsAtTheirFullLength) {
    DebuggerMgr::FPSCounter counter;
    for (const float fps : {0.0f, 0.0f, 2.0f}) {
        // Frames of half a second are two a second. Were their length cut to some maximum, the
        // rate would come out too high.
        TheRuntime().Step(0.5f);
        counter.OnUpdate();
        EXPECT_FLOAT_EQ(counter.FPS(), fps);
    }
}

} // namespace
} // namespace Core
