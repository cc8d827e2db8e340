/*
 * Starts one engine for the whole fuzz run, and passes raw bytes through the JSON parser to a
 * reader.
 */
#include "FuzzHost.h"

#include "app/GameSetup.h"
#include "engine/Runtime.h"
#include "engine/assets/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/ScratchFolder.h"

#include <optional>

void StartFuzzHost() {
    // The folder is declared before the runtime, so it is destroyed after it.
    static Engine::ScratchFolder data;
    static std::optional<Engine::Runtime> runtime;
    if (runtime) {
        return;
    }
    Engine::Log::SetEnabled(false);
    runtime.emplace(Engine::RuntimeConfig{
        .contentFolders = {Engine::InstallFolder() + "/content"},
        .dataFolder = data.Path(),
    });
    SetUpGame();
}

void ReadAsContent(const std::uint8_t* data, std::size_t size, std::string file,
                   const std::function<void(const Engine::Json&)>& read) {
    StartFuzzHost();
    // Parsing and reading may both refuse the input; an exception of another type gets out to the
    // caller.
    try {
        read(Engine::Json::Parse(AsText(data, size), std::move(file)));
    } catch (const Engine::Error&) {
    }
}
