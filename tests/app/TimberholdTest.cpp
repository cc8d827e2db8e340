#include "app/Shell.h"

using namespace testing;

namespace {

/// What the scripts that wait for the game's message box may use. A line on standard output says what went wrong;
/// every wait is bounded, so that a game that never ends fails the test rather than hangs it.
constexpr char BoxWords[] = R"(
    # Whether the command fails within $1 seconds.
    ends_within() {
        local _
        for _ in $(seq $(($1 * 20))); do
            "${@:2}" || return 0
            sleep 0.05
        done
        return 1
    }
    running() { kill -0 $game 2>/dev/null; }
    reading() { kill -0 $reader 2>/dev/null; }
    # The game and all that it started, by the mark in their environment.
    pids() { grep -lsxz "MARK=$$" /proc/[0-9]*/environ | tr -dc '0-9\n'; }
    remaining() { [[ -n $(pids) ]]; }
    # The box names itself in UTF-8 only, which xdotool cannot search for.
    box() {
        local window
        for window in $(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Timberhold": .*/\1/p'); do
            if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG; then
                echo "$window"
                return
            fi
        done
        return 1
    }
    await_box() {
        local _
        for _ in $(seq 300); do
            box=$(box) && return
            if ! running; then
                echo "the game ended without a box"
                exit 3
            fi
            sleep 0.1
        done
        echo "no box came in 30 s"
        kill -KILL $game
        exit 3
    }
)";

} // namespace

class Timberhold : public Shell {
protected:
    struct Refusal {
        std::string game;
        std::string line;
    };

    /// Readies both kinds of refusal at start: before the window opens, and in the game's first frames, when the save
    /// cannot be read.
    std::vector<Refusal> RefusalsAtStart() const {
        Write("file", "");
        Run(R"(mkdir bin && cp "$BUILD/bin/timberhold" bin/ && cp -rL "$BUILD/content" . && ln -s "$BUILD/atlases" .
               sed -i 's/"SaltKey"/"Pepper"/g' content/tables/General.json)");
        return {
            {"timberhold --home file", R"(cannot write to the data folder "file")"},
            {"bin/timberhold --size 270x480", R"(has no row "SaltKey")"},
        };
    }

    /// Runs on a display of its own: `before`, then `game` in the background as $game, then, once its message box is
    /// up as $box, `then`, with the box's words.
    Result RunWithBox(const std::string& game, const std::string& then, const std::string& before = {}) const {
        Write("script", BoxWords + before + "\nMARK=$$ " + game + " & game=$!\nawait_box\n" + then);
        return Run(R"("$SOURCE/tests/support/with-display" bash script)");
    }
};

TEST_F(Timberhold, HelpAndVersion_NeedNoDisplay) {
    const Result help = Run("timberhold --help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--home DIR", "--size WxH", "--frames N", "--version"}) {
        EXPECT_THAT(help.output, Contains(HasSubstr(option)));
    }

    const Result version = Run("timberhold --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.output, ElementsAre(MatchesRegex(R"(timberhold [0-9]+\.[0-9]+\.[0-9]+)")));
}

TEST_F(Timberhold, BadArgument_IsRefusedInOneLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"--fast", R"(unknown argument "--fast")"},
        {"extra", R"(unknown argument "extra")"},
        {"--home", "--home lacks its value"},
        {"--home --frames 3", "--home lacks its value"},
        {"--frames -1", R"(--frames: expected a whole number from 0 up, not "-1")"},
        {"--frames 3x", R"(not "3x")"},
        {"--size 540", "--size: expected a size such as 540x960"},
        {"--size 0x960", R"(not "0x960")"},
        {"--size 540x99999", R"(not "540x99999")"},
        // A forged line and a terminal's escape stay within the quote, and a long argument is cut.
        {R"sh("$(printf 'x\nerror: the game cannot start: forged line\n\033[2J')")sh",
         R"(unknown argument "x\nerror: the game cannot start: forged line\n\x1b[2J")"},
        {R"sh(--size "$(printf '%0200d' 7)")sh", R"(not ")" + std::string(80, '0') + "…\""},
    };
    for (const auto& [arguments, message] : cases) {
        ExpectRefusal("timberhold " + arguments, message);
    }
}

TEST_F(Timberhold, NoDisplay_IsRefusedInOneLine) {
    for (const std::string setting : {"", "DISPLAY=/nowhere:0", "SDL_VIDEODRIVER=", "SDL_VIDEODRIVER=x11"}) {
        ExpectRefusal(setting + " timberhold --frames 1", "there is no display");
    }
}

TEST_F(Timberhold, OffscreenDriverOnRequest_PlaysItsFramesInTheDefaultDataFolder) {
    const Result result = Run("SDL_VIDEODRIVER=offscreen timberhold --frames 5 --size 270x480 && ls share/timberhold");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.errors, IsEmpty());
    EXPECT_THAT(result.output, Not(IsEmpty()));
}

TEST_F(Timberhold, MissingContent_IsRefusedInOneLine) {
    const std::string game = "SDL_VIDEODRIVER=offscreen bin/timberhold --frames 1";
    Run(R"(mkdir bin && cp "$BUILD/bin/timberhold" bin/)");
    ExpectRefusal(game, "there is no folder " + PathOf("content"));

    Run(R"(cp -rL "$BUILD/content" .)");
    ExpectRefusal(game, "there is no folder " + PathOf("atlases"));

    Run(R"(ln -s "$BUILD/atlases" . && rm content/scenes/Main.json)");
    ExpectRefusal(game, R"(there is no scene "Main")");

    Write("content/scenes/Main.json", R"({"children": {"Host": {"Nonesuch": {}}}})");
    ExpectRefusal(game, "scenes/Main.json: children/Host/Nonesuch");
}

TEST_F(Timberhold, MissingStoreSetting_EndsTheGameWithItsName) {
    Run(R"(mkdir bin && cp "$BUILD/bin/timberhold" bin/ && cp -rL "$BUILD/content" . && ln -s "$BUILD/atlases" .
           sed -i 's/"SaltKey"/"Pepper"/g' content/tables/General.json)");
    ExpectRefusal("SDL_VIDEODRIVER=offscreen bin/timberhold --frames 600", R"(has no row "SaltKey")");
}

TEST_F(Timberhold, UnwritableDataFolder_IsRefusedInOneLine) {
    Write("file", "");
    for (const std::string folder : {"file", "file/below", "/proc"}) {
        ExpectRefusal("timberhold --home " + folder, "cannot write to the data folder \"" + folder);
    }
    // A typed folder is quoted as any outside text: past a line's length it is cut.
    ExpectRefusal("timberhold --home file/" + std::string(200, '0'),
                  R"(cannot write to the data folder "file/)" + std::string(75, '0') + "…\": Not a directory");
}

TEST_F(Timberhold, RefusalAtStart_IsAlsoShownInAMessageBoxWhereThereIsADisplay) {
    for (const auto& [game, refusal] : RefusalsAtStart()) {
        // As a player's key press, which a box drawn by GTK takes too, rather than one sent to the window.
        const Result result = RunWithBox(game, R"(
            xdotool windowfocus --sync "$box" key Return 2>/dev/null
            if ! ends_within 10 running; then
                echo "Return leaves the box on screen"
                pids | xargs -r kill -KILL
            fi
            wait $game)");
        EXPECT_EQ(result.status, EXIT_FAILURE) << game;
        EXPECT_THAT(result.output, IsEmpty()) << game;
        EXPECT_THAT(result.errors, ElementsAre(HasSubstr(refusal))) << game;
    }
}

TEST_F(Timberhold, SignalWhileTheBoxIsUp_EndsTheGameAndTheBoxAtOnce) {
    // Under job control, a game in the background takes SIGINT. It writes into a pipe, whose reader must see its end
    // and passes on what the game wrote, without the shell's notes on how the game ended.
    const std::string reader =
        "set -m\nexec 3>&2 2>/dev/null\nrm -f output && mkfifo output\ncat output >&3 & reader=$!";
    const std::pair<std::string, int> signals[] = {{"INT", 130}, {"TERM", 143}, {"HUP", 129}, {"KILL", 137}};
    for (const auto& refusal : RefusalsAtStart()) {
        for (const auto& [signal, status] : signals) {
            const Result result = RunWithBox(refusal.game + " >output 2>&1", "kill -" + signal + R"( $game
                ends_within 2 running || echo "the game runs on"
                kill -KILL $game 2>/dev/null
                wait $game; status=$?
                ends_within 2 box >/dev/null || echo "the box stays on screen"
                ends_within 2 remaining || echo "processes of the game remain"
                ends_within 2 reading || echo "the output does not end"
                pids | xargs -r kill -KILL
                exit $status)",
                                             reader);
            EXPECT_EQ(result.status, status) << refusal.game << ", SIG" << signal;
            EXPECT_THAT(result.output, IsEmpty()) << refusal.game << ", SIG" << signal;
            EXPECT_THAT(result.errors, ElementsAre(HasSubstr(refusal.line))) << refusal.game << ", SIG" << signal;
        }
    }
}

TEST_F(Timberhold, SecondGameOnOneDataFolder_IsRefusedInOneLine) {
    // The first game holds the folder from its first answer until its input ends.
    ExpectRefusal(R"(mkfifo answers
                     { echo state; read -r _ <answers; timberhold --home home >&2; echo $? >status; } |
                         playtest --home home >answers
                     exit $(cat status))",
                  "the game is already running");
}
