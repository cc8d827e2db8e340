/*
 * Runs the game from a script or standard input. The command line fills one Options object, which
 * Run and Play only read. Play builds the runtime, opens the storage and sets up the game, and
 * then hands a Driver to the interpreter. The interpreter's result and the number of logged errors
 * together decide the exit code.
 */
#include "app/GameSetup.h"
#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Folders.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/storage/StoreFile.h"
#include "engine/text/Localization.h"
#include "player/save/SaveMgr.h"
#include "player/save/SaveRoot.h"
#include "playtest/Interpreter.h"

#include <iostream>
#include <sstream>

namespace Playtest {
namespace {

// The members start with the defaults, and an option that is not given leaves its member alone.
// The optional ones keep "not given" apart from an empty value.
struct Options {
    /// Without a data folder for a temporary one; its content folders are the overlays.
    Engine::RuntimeConfig config;
    std::string content = Engine::InstallFolder() + "/content";
    std::string scene{FirstScene};
    std::optional<std::string> save;
    std::optional<std::string> language;
    std::optional<std::string> frameTimes;
    /// None for 0.
    std::int64_t paintEvery = 0;
    std::optional<std::string> script;
};

Engine::DateTime ParseClock(std::string_view word) {
    const std::optional<Engine::DateTime> time = Engine::DateTime::ParseIso8601(word);
    if (!time) {
        Engine::Fail(R"(expected a time such as 2026-03-01T12:00:00Z, not "{}")", word);
    }
    return *time;
}

// The lambdas write through a reference to the options after this function has returned, so the
// options must outlive the returned line. That is why main declares them before calling this.
Engine::CommandLine Describe(Options& options) {
    Engine::CommandLine line("playtest", "Plays the game without a window, one command a line. See docs/PLAYTEST.md.");
    line.Add("--home DIR", "the data folder (default: a fresh temporary one)",
             [&](std::string_view value) { options.config.dataFolder = value; });
    line.Add("--content DIR", "another copy of content/", [&](std::string_view value) { options.content = value; });
    // Each use appends one folder, so the list keeps the order of the command line, which decides
    // which overlay wins.
    line.Add("--overlay DIR", "a folder laid over the content; of several, the first wins",
             [&](std::string_view value) { options.config.contentFolders.emplace_back(value); });
    line.Add("--save FILE", "a save document, as JSON, to start from",
             [&](std::string_view value) { options.save = value; });
    line.Add("--language NAME", "the language chosen in the settings before, as named in content/languages.json",
             [&](std::string_view value) { options.language = value; });
    line.Add("--scene NAME", "the scene to start with", [&](std::string_view value) { options.scene = value; });
    line.Add("--seed N", "for the random numbers (default: 0)",
             [&](std::string_view value) { options.config.seed = Engine::ParseCount(value); });
    line.Add("--clock TIME", "where the trusted clock starts (default: 2026-03-01T12:00:00Z)",
             [&](std::string_view value) { options.config.clockStart = ParseClock(value); });
    line.Add("--size WxH", "the window's size (default: 540x960)",
             [&](std::string_view value) { options.config.windowSize = Engine::ParseWindowSize(value); });
    line.Add("--frame-times FILE", "records each frame's CPU time, drawing its list but not painting it",
             [&](std::string_view value) { options.frameTimes = value; });
    line.Add("--paint N", "paints every Nth frame, as a window paints each, reading back one pixel only",
             [&](std::string_view value) { options.paintEvery = Engine::ParseCount(value); });
    line.Add("SCRIPT", "the commands (default: standard input)",
             [&](std::string_view value) { options.script = value; });
    return line;
}

/// The encrypted store is not open yet, so the document goes into the plain one, from which the load moves it. The load
/// judges its times, as it would a player's.
void StoreSave(const std::string& file) {
    // The document passes through SaveRoot and is not copied as it stands, so what is stored has
    // the form that SaveRoot itself writes.
    const std::string document = SaveRoot::FromJsonToStore(Engine::ReadFile(file), file).ToJson();
    Engine::StoreFile::Get().Write(Engine::Shelf::Plain, Core::SaveMgr::SaveFileName, document);
}

/// True when every command succeeded. The game has quit when this returns.
bool Play(const Options& options, std::istream& script) {
    // A copy, because the folders are completed here while the options stay as they were given.
    Engine::RuntimeConfig config = options.config;
    // The content goes in last, since the first folder wins: overlays A and B give the order A, B,
    // content, and put before them it would hide them both.
    config.contentFolders.push_back(options.content);
    // Declared before the runtime and so destroyed after it, which keeps the temporary folder in
    // place until the runtime has shut down. With a data folder given it stays empty and no folder
    // is made.
    std::optional<Engine::ScratchFolder> temporaryHome;
    if (config.dataFolder.empty()) {
        config.dataFolder = temporaryHome.emplace().Path();
    }

    Engine::Runtime runtime(config);
    Engine::RequireContent();
    Engine::OpenDataFolder();
    // Comes before SetUpGame, so that the game is set up with the language already chosen, as it
    // would be after an earlier run.
    if (options.language) {
        Engine::Localization::Get().SetLanguage(*options.language);
    }
    SetUpGame();
    StartAtScene(options.scene);
    // Needs the data folder opened above, and must be done before the game loads its save. No
    // Driver exists yet to run a frame.
    if (options.save) {
        StoreSave(*options.save);
    }

    Driver game(runtime);
    if (options.frameTimes) {
        game.RecordFrameTimes(*options.frameTimes);
    }
    game.PaintEvery(options.paintEvery);
    return Interpreter(game, AllCommands()).Run(script, options.script.value_or("input"), std::cout);
}

int Run(const Options& options) {
    Engine::Log::SetPrintLevel(Engine::Log::Level::Info);
    // The script is read whole before Play builds the runtime. When the commands come from
    // standard input, this stream is empty and unused.
    std::istringstream file(options.script ? Engine::ReadFile(*options.script) : "");
    const bool allSucceeded = Play(options, options.script ? file : std::cin);
    // Successful commands are not enough, as a single logged error fails the run too. The count is
    // taken after Play has returned, so it includes errors logged while the game shuts down.
    return allSucceeded && Engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Playtest

int main(int argc, char** argv) {
    Playtest::Options options;
    return Playtest::Describe(options).Run(argc, argv, [&] { return Playtest::Run(options); });
}
