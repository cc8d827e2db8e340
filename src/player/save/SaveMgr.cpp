#include "player/save/SaveMgr.h"

#include "framework/core/GameCore.h"
#include "player/save/GameData.h"
#include "player/save/Loader.h"
#include "player/save/SaveSlot.h"
#include "player/save/Saver.h"

namespace Core {
namespace {

struct SaveProcess : Engine::Facility<SaveProcess> {
    bool HasLoaded() const { return saver && slot.WasRead(); }

    SaveSlot slot{std::string(SaveMgr::SaveFileName)};
    std::unique_ptr<Saver> saver;
    std::unique_ptr<Loader> loader;
    Engine::Signal<> onBeforeSave;
};

} // namespace

Engine::Signal<>& SaveMgr::OnBeforeSave() {
    return SaveProcess::Get().onBeforeSave;
}

void SaveMgr::SetSaveLoadHolder(std::unique_ptr<Saver> saver, std::unique_ptr<Loader> loader) {
    SaveProcess::Get().saver = std::move(saver);
    SaveProcess::Get().loader = std::move(loader);
}

bool SaveMgr::Save() {
    SaveProcess& process = SaveProcess::Get();
    if (!process.HasLoaded()) {
        return true;
    }
    // A listener that fails must not cost the player the save.
    Engine::Guarded(process.onBeforeSave, [] { return "before the save"; });
    if (!process.saver->Save(process.slot)) {
        return false;
    }
    Engine::Log::Info("Succeed in saving game data...");
    return true;
}

bool SaveMgr::Load() {
    SaveProcess& process = SaveProcess::Get();
    if (!process.loader || !process.loader->Load(process.slot)) {
        return false;
    }
    Engine::Log::Info("Succeed in loading game data...");
    return true;
}

void SaveMgr::OnInit() {
    GameCore::OnAppPause().Add({this, &SaveMgr::OnAppPauseHandler});
    GameCore::OnAppQuit().Add({this, &SaveMgr::OnAppQuitHandler});
}

// The handlers stay when the module closes: until the next scene's module replaces this one, a pause in between
// still stamps the exit time and writes. Once this module is gone they are skipped.
void SaveMgr::OnClose() {
    Save();
}

void SaveMgr::OnAppPauseHandler(bool pause) {
    if (pause && SaveProcess::Get().HasLoaded()) {
        GameData::S()->Setting.SetTimeExitGame();
        Save();
    }
}

void SaveMgr::OnAppQuitHandler() {
    Save();
}

} // namespace Core
