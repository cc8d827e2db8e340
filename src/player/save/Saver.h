#pragma once

#include "player/save/GameData.h"
#include "player/save/SaveSlot.h"
#include "player/save/strategies/SaveStrategy.h"
#include "player/save/strategies/StrategyList.h"

/// Turns the live records into the stored document.
class Saver {
public:
    /// Begins with the strategies of all records.
    explicit Saver(GameData& gameData);

    void AddSaveStrategy(std::shared_ptr<ISaveStrategy> strategy) { m_SaveStrategies.Add(std::move(strategy)); }
    ISaveStrategy* GetSaveStrategy(const ISaveStrategy& strategy) const { return m_SaveStrategies.Find(strategy); }

    /// False, with the reason in the log, when anything has failed. After a strategy's failure nothing is written.
    bool Save(SaveSlot& slot) const;

private:
    bool RunStrategies(SaveRoot& root) const;

    Engine::Ref<GameData> m_GameData;
    StrategyList<ISaveStrategy> m_SaveStrategies{"Save"};
};
