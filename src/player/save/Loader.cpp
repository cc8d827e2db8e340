/*
 * Reads the save slot into the live records, then lets each record's strategy finish its part. An
 * absent and an unreadable document both leave `stored` empty, and so both count as a first load.
 */
#include "player/save/Loader.h"

#include "player/save/strategies/RecordLoaders.h"

Loader::Loader(GameData& gameData) : m_GameData(gameData) {
    for (std::shared_ptr<ILoadStrategy>& strategy : MakeRecordLoaders()) {
        AddLoadStrategy(std::move(strategy));
    }
}

bool Loader::Load(SaveSlot& slot) const {
    std::optional<SaveRoot> stored;
    bool wasRead = true;
    try {
        stored = slot.Read();
    } catch (const UnreadableSaveError& error) {
        Engine::Log::Exception(error, "loading the save");
        wasRead = false;
    } catch (const Engine::Error& error) {
        Engine::Fail("the save could not be read, and is left as it is: {}", error.what());
    }
    SaveRoot& live = *m_GameData;
    // Only the `SaveRoot` part is assigned; the unsaved fields of `GameData` keep their values.
    live = stored.value_or(SaveRoot());
    // The strategies stand first in the condition on purpose: with `wasRead` in front, an
    // unreadable save would skip them and leave the records without their defaults.
    return RunStrategies(live, !stored) && wasRead;
}

bool Loader::RunStrategies(SaveRoot& root, bool isFirstLoad) const {
    bool allSucceeded = true;
    for (const std::shared_ptr<ILoadStrategy>& strategy : m_LoadStrategies) {
        // Guarded one by one, so a failing strategy does not keep the later ones from running.
        try {
            strategy->Load(root, isFirstLoad);
        } catch (const std::exception& exception) {
            Engine::Log::Error("Load strategy {} failed", strategy->Name());
            Engine::Log::Exception(exception, std::string(strategy->Name()));
            allSucceeded = false;
        }
    }
    return allSucceeded;
}
