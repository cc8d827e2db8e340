/*
 * Turns the command line into `Options` and plays the game in a window. `RunOnDesktop` declares
 * the arguments and hands `Play` to the command line. `Play` starts the runtime, then content, the
 * data folder, the clock and the game's own set-up, and only then opens the window and enters the
 * main loop. A refused argument and an aborted game both reach the player through `TellPlayer`.
 */
#include "app/Desktop.h"

#include "engine/Runtime.h"
#include "engine/assets/Content.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/DesktopServices.h"
#include "engine/platform/Folders.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Window.h"
#include "engine/render/Sprite.h"
#include "engine/time/DeviceClock.h"

#include <cstdlib>
#include <random>

namespace {

constexpr char ProgramName[] = "timberhold";

// Each stays empty unless its argument is given, which leaves the default data folder, the default
// window size and no limit on frames.
struct Options {
    std::optional<std::string> home;
    std::optional<Engine::Int2> size;
    std::optional<std::int64_t> frames;
};

/// Started from the desktop's menu, a player has no terminal to read a refusal on.
void TellPlayer(const std::string& refusal) {
    Engine::ShowErrorBox("Timberhold", refusal);
}

Engine::RuntimeConfig MakeConfig(const Options& options, const Launch& launch) {
    Engine::RuntimeConfig config{
        .contentFolders = launch.overlays,
        .dataFolder = options.home ? *options.home : Engine::DefaultDataFolder(ProgramName),
        .seed = std::random_device()(),
    };
    // Added last, because the first folder that has a file wins: an overlay's file hides the
    // installed one.
    config.contentFolders.push_back(Engine::InstallFolder() + "/content");
    return config;
}

int Play(const Options& options, const Launch& launch) {
    const Engine::QuitSignals signals;
    // The window opens once all else has gone well, and stays until the game has saved.
    std::optional<Engine::Window> window;
    // Declared after `window`, so on the way out it is destroyed first, while the window still
    // stands.
    Engine::Runtime runtime(MakeConfig(options, launch));

    Engine::RequireContent();
    Engine::OpenDataFolder();
    Engine::TrustedClock::Provide<Engine::DeviceClock>();
    SetUpGame();
    if (launch.setUp) {
        launch.setUp();
    }
    StartAtScene(launch.startScene);

    window.emplace("Timberhold", Engine::Sprite::Find("App/icon"), options.size);
    Engine::InstallDesktopServices();
    Engine::MainLoop(runtime, *window).Run(options.frames);
    if (!Engine::Application::Get().HasAborted()) {
        return EXIT_SUCCESS;
    }
    // The window goes before the error box opens, while `runtime` is still alive.
    window.reset();
    TellPlayer(Engine::Application::Get().AbortLine());
    return EXIT_FAILURE;
}

} // namespace

int RunOnDesktop(int argc, const char* const* argv, const Launch& launch) {
    Options options;
    Engine::CommandLine line(ProgramName, "Merge towers, raise soldiers and hold the fence. The mouse is your finger.");
    line.Add("--home DIR", "keep the saved game in this folder (default: ~/.local/share/timberhold)",
             [&](std::string_view value) { options.home = value; });
    line.Add("--size WxH", "open the window at this size (default: as large as fits the display)",
             [&](std::string_view value) { options.size = Engine::ParseWindowSize(value); });
    line.Add("--frames N", "quit after N frames",
             [&](std::string_view value) { options.frames = Engine::ParseCount(value); });
    line.AddAnswer("--version", "print the version", fmt::format("{} {}", ProgramName, TIMBERHOLD_VERSION));
    line.TellFailuresTo(TellPlayer);
    // `options` is captured by reference, so `Play` sees what the handlers above have stored in
    // it.
    return line.Run(argc, argv, [&] { return Play(options, launch); });
}
