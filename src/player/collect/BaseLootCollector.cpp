/*
 * Enters each counter in the loot manager's list for its loot type while it is enabled, and takes
 * it out again on disabling.
 */
#include "player/collect/BaseLootCollector.h"

#include "engine/scene/schema/Schema.h"
#include "framework/core/GameCore.h"
#include "player/loot/LootMgr.h"

void BaseLootCollector::Describe(Engine::Schema<BaseLootCollector>& schema) {
    schema.Field("onCollect", &BaseLootCollector::OnCollect);
}

void BaseLootCollector::OnEnable() {
    auto& lists = GameCore::Loot().Collectors();
    // Tested before indexing, so that enabling a counter too early stops here with a clear
    // message.
    if (!lists.contains(LootType())) {
        Engine::Fail("a loot collector was enabled while the scene's modules were not running");
    }
    lists[LootType()].AddLootCollector(*this);
}

void BaseLootCollector::OnDisable() {
    // At the scene's end the module closes first.
    if (auto& lists = GameCore::Loot().Collectors(); lists.contains(LootType())) {
        lists[LootType()].RemoveLootCollector(*this);
    }
}
