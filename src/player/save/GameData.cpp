/*
 * Holds the code of the one `GameData` and connects it to the save module on the first `Init`.
 */
#include "player/save/GameData.h"

#include "framework/core/GameCore.h"
#include "player/save/Loader.h"
#include "player/save/SaveMgr.h"
#include "player/save/Saver.h"

template class Core::MonoSingleton<GameData>;

GameData::GameData() = default;
GameData::~GameData() = default;

void GameData::Init() {
    if (m_Initialized) {
        return;
    }
    Core::SaveMgr& module = GameCore::Save();
    // Must come before `Load`, which returns false when no loader is set.
    module.SetSaveLoadHolder(std::make_unique<Saver>(*this), std::make_unique<Loader>(*this));
    module.Load();
    // Set last, so an `Error` thrown by the load leaves the data uninitialised.
    m_Initialized = true;
}
