/*
 * Registers the creators, processors and counters of the loot system, and grants rewards through
 * them. `OnInit` must run before `Grant`: with no creators, each description would become a
 * `NullLoot` and pay nothing.
 */
#include "player/loot/LootMgr.h"

#include "player/collect/CollectCreators.h"
#include "player/loot/LootCreators.h"
#include "player/loot/LootProcessors.h"

void LootMgr::OnInit() {
    m_Factory.AddLootCreator(std::make_unique<CurrencyLootCreator>());
    m_Factory.AddLootCreator(std::make_unique<UnitCardLootCreator>());
    m_Factory.AddLootCreator(std::make_unique<StaminaLootCreator>());

    m_Handler.AddLootProcessor(std::make_unique<CurrencyLootProcessor>());
    m_Handler.AddLootProcessor(std::make_unique<UnitCardLootProcessor>());
    m_Handler.AddLootProcessor(std::make_unique<StaminaLootProcessor>());

    m_CollectFactory.AddCollectCreator(std::make_unique<CurrencyCollectCreator>());
    m_CollectFactory.AddCollectCreator(std::make_unique<StaminaCollectCreator>());

    // Assigning the whole map also drops counters left from before.
    m_Collectors = {{LootType::Currency, {}}, {LootType::Stamina, {}}};
}

LootList LootMgr::Grant(std::span<const LootParams> descriptions) const {
    LootList loots = m_Factory.CreateLoot(descriptions);
    m_Handler.HandleLoot(loots);
    // The list may hold `NullLoot` entries, which granted nothing.
    return loots;
}
