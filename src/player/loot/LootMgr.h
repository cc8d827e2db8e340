#pragma once

#include "framework/core/Module.h"
#include "player/collect/LootCollectFactory.h"
#include "player/collect/LootCollector.h"
#include "player/loot/LootFactory.h"
#include "player/loot/LootHandler.h"

/// The way of every reward: the factory makes it, and the handler grants it, at once or as its pieces land.
///
///     const LootList loots = GameCore::Loot().Grant(row.LootParams);
///     GameCore::Loot().FlyTo<GemLootCollector>(CurrencyLoot(CurrencyType::Gem, 80), m_GemPiece);
class LootMgr final : public Core::Module {
public:
    void OnInit() override;

    /// Forgets the counters. It still grants, since an advertisement may pay out between two scenes.
    void OnClose() override { m_Collectors.clear(); }

    LootFactory& Factory() { return m_Factory; }
    LootHandler& Handler() { return m_Handler; }
    LootCollectFactory& CollectFactory() { return m_CollectFactory; }

    /// The enabled counters: one list for currencies and one for stamina, while the module runs.
    std::map<LootType, LootCollector>& Collectors() { return m_Collectors; }

    /// Makes the loot, grants it in order, and answers it to be shown.
    LootList Grant(std::span<const LootParams> descriptions) const;

    /// Sends the loot in pieces from the world's origin to the first enabled counter of that class.
    template <class Counter>
    void FlyTo(const ILoot& loot, const PieceTemplate& piece) const {
        const auto counters = m_Collectors.find(loot.LootType());
        Counter* counter = counters == m_Collectors.end() ? nullptr : counters->second.GetLootCollector<Counter>();
        m_CollectFactory.Create(loot).CreateCollectObject(loot, piece, Engine::Vec2(0.0f), counter);
    }

private:
    std::map<LootType, LootCollector> m_Collectors;
    LootFactory m_Factory;
    LootHandler m_Handler;
    LootCollectFactory m_CollectFactory;
};
