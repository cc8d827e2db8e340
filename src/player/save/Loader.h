#pragma once

#include "player/save/GameData.h"
#include "player/save/SaveSlot.h"
#include "player/save/strategies/LoadStrategy.h"
#include "player/save/strategies/StrategyList.h"

/// Turns the stored document, or the default assets, into the live records.
class Loader {
public:
    /// Begins with the strategies of all records.
    explicit Loader(GameData& gameData);

    void AddLoadStrategy(std::shared_ptr<ILoadStrategy> strategy) { m_LoadStrategies.Add(std::move(strategy)); }
    ILoadStrategy* GetLoadStrategy(const ILoadStrategy& strategy) const { return m_LoadStrategies.Find(strategy); }

    /// Sets every record: without a readable document it is a first load. False when the document was unreadable or a
    /// strategy has failed. A failure of the store itself is an `Error`, and sets no record.
    bool Load(SaveSlot& slot) const;

private:
    bool RunStrategies(SaveRoot& root, bool isFirstLoad) const;

    Engine::Ref<GameData> m_GameData;
    StrategyList<ILoadStrategy> m_LoadStrategies{"Load"};
};
