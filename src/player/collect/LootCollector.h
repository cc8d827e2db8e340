#pragma once

#include "player/collect/BaseLootCollector.h"

/// The enabled counters of one loot type, in the order in which they were enabled.
class LootCollector {
public:
    /// Adding one twice, or removing one that is not there, logs an error and changes nothing.
    void AddLootCollector(BaseLootCollector& collector);
    void RemoveLootCollector(BaseLootCollector& collector);

    /// The first of that class, or null.
    template <class T>
    T* GetLootCollector() const {
        for (const Engine::Ref<BaseLootCollector>& collector : m_LootCollectors) {
            if (T* match = collector ? dynamic_cast<T*>(&*collector) : nullptr) {
                return match;
            }
        }
        return nullptr;
    }

private:
    std::vector<Engine::Ref<BaseLootCollector>> m_LootCollectors;
};
