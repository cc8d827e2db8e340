/*
 * Drives the built `playtest` program with scripts on its standard input and checks its answers,
 * its log and its exit status. The program prints one JSON answer for each command, while errors
 * and warnings go to standard error. Tests that need state to outlast a run pass the same --home
 * folder to several runs; the others start afresh. One test replaces the program with a small
 * shell script to see how the journey runner calls it.
 */
#include "app/Shell.h"
#include "engine/Runtime.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Preferences.h"

using namespace testing;

namespace {

using Playtest = Shell;

// $SOURCE is left for the shell to fill in, so this text works only as a command given to `Run`.
const std::string Protocol = R"(playtest --overlay "$SOURCE/tests/journeys/content" --scene Protocol)";

} // namespace

// All the bad commands go into one script. Each must be answered with its own error, the final
// "step 1" must still succeed, and the status must be 1 nevertheless.
TEST_F(Playtest, FailedCommand_IsAnsweredAndTheScriptGoesOnToAFailingStatus) {
    // The order matters for "expect /frame 3": by then the commands before it have let 30 frames
    // pass, so a new entry that lets time run has to go after it.
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "unknown command"},
        {"step", "usage: step N"},
        {"step 1 2", "usage: step N"},
        {"step -1", "expected a whole number"},
        {"wait -1", "expected seconds"},
        {"skip nan", "expected a number"},
        {"ads maybe", "usage: ads pay, or ads close, or ads none"},
        {"until scene Nowhere 0.5", "the scene Nowhere did not come within 0.5 s"},
        {"until control Button.SetInteractable 0", "did not come"},
        {"press Button.SetInteractable", "no reachable control is bound to Button.SetInteractable"},
        {"press Object.SetActive 1", "is number 0"},
        {"tap 600 10", "outside the window"},
        {"expect frame 1", "expected a JSON pointer"},
        {"expect /scene Protocol", "no JSON value"},
        {"expect /texts/9 1", "the state has no /texts/9"},
        {"expect /frame 3", "/frame is 30, not 3"},
        {"shot nowhere/shot.png", "nowhere/shot.png"},
    };
    std::string script = "\n# Neither of these two lines is answered.\n";
    std::vector<Matcher<std::string>> answers;
    for (const auto& [command, error] : cases) {
        script += command + '\n';
        answers.push_back(AllOf(StartsWith(R"({"ok": false, "error": ")"), HasSubstr(error)));
    }
    answers.emplace_back(R"({"ok": true})");

    const Result result = Run(Protocol, script + "step 1");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, ElementsAreArray(answers));
    EXPECT_THAT(result.errors, Contains(R"(input:3: unknown command "jump")"));
}

TEST_F(Playtest, LoggedError_IsCountedAndFailsTheRun) {
    // A file full of the letter x is no database, so opening the preferences logs an error before
    // the first command.
    Write("home/preferences.db", std::string(4096, 'x'));
    // The command itself succeeds, because it expects exactly that one error. The status is 1 all
    // the same: a logged error fails the run even if each command went well.
    const Result result = Run(Protocol + " --home home", "expect /errors 1");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, ElementsAre(R"({"ok": true})"));
}

TEST_F(Playtest, BadStart_IsRefusedInOneLine) {
    ExpectRefusal("playtest --clock noon", "--clock: expected a time");
    ExpectRefusal("playtest --overlay nowhere", "there is no folder nowhere");
    ExpectRefusal("playtest --scene Nowhere", R"(there is no scene "Nowhere")");
    ExpectRefusal("playtest --language Klingon", R"(there is no language "Klingon")");
    ExpectRefusal("playtest lost.playtest", "cannot read lost.playtest");
    Write("save.json", R"({"Stamina": {"Amount": "full"}})");
    ExpectRefusal("playtest --save save.json", "save.json: Stamina/Amount: expected a whole number");
    ExpectRefusal("playtest one two", "one too many");
    // The refusal stays one line whatever an argument holds, quoted or not.
    ExpectRefusal(R"sh(playtest --overlay "$(printf 'no\nwhere\033[2J')")sh", R"(there is no folder no\nwhere\x1b[2J)");
}

TEST_F(Playtest, SaveTextThatForgesALogLine_IsWarnedAboutOnOneLineWithItsEscapesShown) {
    Write("save.json", R"({"Rate": {"Later": true,
                                    "RateTime": "x\nerror: the game cannot start: forged line\n\u001b[2J"}})");
    const Result result = Run("playtest --save save.json", "step 1");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.errors, Contains(AllOf(StartsWith("warning: "),
                                              HasSubstr(R"("x\nerror: the game cannot start: forged line\n\x1b[2J")")))
                                   .Times(1));
    // A line break let through would leave a line that starts with "error: ", and a raw escape
    // character would show up in the second condition.
    EXPECT_THAT(result.errors, Each(AllOf(Not(StartsWith("error: ")), Not(HasSubstr("\x1b")))));
}

TEST_F(Playtest, SameSeedAndCommands_GiveTheSameAnswersAndPixels) {
    const std::string command = Protocol + " --seed 7 --size 270x480";
    // The scripts of the two runs differ only in the name of the picture. As the outputs are
    // compared whole, the answer to `shot` must not contain that name.
    const std::string script = "step 2\ndrag 135 400 135 330\nwait 0.1\nstate\nshot ";
    const Result first = Run(command, script + "first.png");
    const Result second = Run(command, script + "second.png");
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.output, second.output);

    const Engine::Bitmap shot = Engine::Bitmap::ReadImage(PathOf("first.png"));
    EXPECT_EQ(shot.size, Engine::Int2(270, 480));
    // Two runs that both drew nothing would also be equal, so one pixel is held to its known
    // colour.
    EXPECT_EQ(shot.At({0, 0}), (Engine::Rgba{0x94, 0xcf, 0x4c}));
    EXPECT_TRUE(shot.pixels == Engine::Bitmap::ReadImage(PathOf("second.png")).pixels);
}

TEST_F(Playtest, Preferences_OutlastRestartsAndAGivenSave) {
    Write("home/save.json", "{}");
    {
        // The block ends this runtime before the first `playtest` process opens the same folder.
        const Engine::Runtime earlierRun({.dataFolder = PathOf("home")});
        Engine::Preferences::SetInt("Kept", 7);
    }
    // The middle run starts from a given save, and the last one shows that this did not wipe the
    // preferences for the runs after it.
    for (const std::string options : {"", " --save home/save.json", ""}) {
        EXPECT_EQ(Run("playtest --home home" + options, "step 1\nexpect /preferences/Kept 7").status, 0) << options;
    }
}

TEST_F(Playtest, Language_IsChosenAsInTheSettingsAndKeptForTheNextRun) {
    // Only the first run names the language. The second has to find it in the home folder.
    for (const std::string options : {" --language German", ""}) {
        const Result result =
            Run(Protocol + " --home home" + options, "step 1\nexpect /preferences/Language \"German\"");
        EXPECT_EQ(result.status, 0) << options;
    }
}

TEST_F(Playtest, JourneyOfSeveralScripts_PlaysThemInOrderOnOneDataFolder) {
    Write("journey/1.playtest", "# options: --seed 1 --overlay @journeys@/content\n");
    Write("journey/2.playtest", "");
    Write("journey/3.playtest", "");
    Write("spy", R"(#!/bin/sh
                    echo "$3 $4" >>"$2/calls"
                    case $3 in */2.playtest) cat "$2/calls"; exit 1 ;; esac)");
    const Result result = Run(R"(chmod +x spy && "$SOURCE/tests/journeys/run" ./spy journey)");
    EXPECT_EQ(result.status, 1);
    // The options of the first script come before its name and are not passed on to the second,
    // whose fourth argument is empty, hence the space at the end. The failure of the second script
    // must become the runner's status.
    EXPECT_THAT(result.output, ElementsAre("--seed 1", "journey/2.playtest "));
}

TEST_F(Playtest, Bot_ReportsADefeatAndSaysWhereItIsStuck) {
    // The save has the tutorial done and 1 hit point left at wave 3, so the battle is soon lost. A
    // defeat is a result and not an error, so "ok" is true.
    Write("undefended.json", R"({"Tutorial": {"lstComplete": [1, 2]},
        "ChapterBag": {"CurrentChapter": 0, "Chapters": [{"Id": 0, "CurrentWave": 3, "Hp": 1}]}})");
    EXPECT_THAT(Run("playtest --save undefended.json", "bot battle").output,
                ElementsAre(StartsWith(R"({"ok": true, "result": "defeat", "waves": 3, "frames": )")));

    // The overlay replaces the view for a defeat with a file that cannot be parsed, so the bot
    // never gets past the end of the battle and must say where it stands.
    Write("broken/templates/UI/UIChapter_Lose.json", "{");
    EXPECT_THAT(Run("playtest --save undefended.json --overlay broken", "bot battle").output,
                ElementsAre(AllOf(HasSubstr("the bot is stuck at wave 3"), HasSubstr("views [UIChapter_Main"))));
}
