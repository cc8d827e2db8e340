/*
 * Keeps a list of references to counters in which each counter stands at most once; both methods
 * find an entry by comparing references.
 */
#include "player/collect/LootCollector.h"

#include "engine/core/Log.h"

#include <algorithm>

void LootCollector::AddLootCollector(BaseLootCollector& collector) {
    if (std::ranges::count(m_LootCollectors, Engine::Ref<BaseLootCollector>(collector)) > 0) {
        Engine::Log::Error("Duplicated loot collector {}", collector.GetObject().Name());
        return;
    }
    m_LootCollectors.emplace_back(collector);
}

void LootCollector::RemoveLootCollector(BaseLootCollector& collector) {
    // std::erase removes the matches and returns how many there were, so zero means that the
    // collector was not listed.
    if (std::erase(m_LootCollectors, Engine::Ref<BaseLootCollector>(collector)) == 0) {
        Engine::Log::Error("Not found loot collector {}", collector.GetObject().Name());
    }
}
