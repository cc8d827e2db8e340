/*
 * Copies the live records into a fresh root, one strategy for each described field of `SaveRoot`,
 * and hands that root to the slot to be stored. A field added to the description gets its strategy
 * without a change here. Failures end as log lines and a false result.
 */
#include "player/save/Saver.h"

#include "player/save/RecordJson.h"

namespace {

template <class Record>
std::shared_ptr<ISaveStrategy> StrategyFor(Record SaveRoot::* field) {
    return std::make_shared<BaseSaveStrategy<Record>>(field);
}

} // namespace

Saver::Saver(GameData& gameData) : m_GameData(gameData) {
    RecordJson::ForEachField<SaveRoot>([this](auto field) { AddSaveStrategy(StrategyFor(field.pointer)); });
}

bool Saver::Save(SaveSlot& slot) const {
    try {
        SaveRoot root;
        if (!RunStrategies(root)) {
            return false;
        }
        slot.Write(root);
        return true;
    } catch (const std::exception& exception) {
        Engine::Log::Error("Save Failed {} {}", slot.Key(), exception.what());
        return false;
    }
}

bool Saver::RunStrategies(SaveRoot& root) const {
    const SaveRoot& live = *m_GameData;
    bool allSucceeded = true;
    for (const std::shared_ptr<ISaveStrategy>& strategy : m_SaveStrategies) {
        try {
            strategy->Save(root, live);
        } catch (const std::exception& exception) {
            Engine::Log::Error("Save strategy {} failed. {}", strategy->Name(), exception.what());
            // The loop goes on, so that one attempt logs every strategy that fails.
            allSucceeded = false;
        }
    }
    return allSucceeded;
}
