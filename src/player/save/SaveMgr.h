#pragma once

#include "engine/core/Signal.h"
#include "framework/core/Module.h"

#include <memory>
#include <string_view>

class Loader;
class Saver;

namespace Core {

/// Writes the whole save when the application pauses or quits, when the scene ends, and when the loading view asks.
class SaveMgr final : public Module {
public:
    static constexpr std::string_view SaveFileName = "data_v1";

    /// Runs before each save, for whoever still owes the player something. It outlasts the scenes.
    static Engine::Signal<>& OnBeforeSave();

    /// The pair belongs to the process: the module of every later scene uses it too.
    void SetSaveLoadHolder(std::unique_ptr<Saver> saver, std::unique_ptr<Loader> loader);

    /// False, with the reason in the log, when it failed. Before the first load it writes nothing and answers true.
    bool Save();

    /// Replaces every live record. See `Loader::Load`.
    bool Load();

    void OnInit() override;
    void OnClose() override;

private:
    void OnAppPauseHandler(bool pause);
    void OnAppQuitHandler();
};

} // namespace Core
