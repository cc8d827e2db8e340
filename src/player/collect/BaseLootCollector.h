#pragma once

#include "engine/scene/Calls.h"
#include "engine/scene/Component.h"
#include "framework/types/LootType.h"

/// The point of an on-screen counter that pieces fly to. It is known to the `LootMgr` exactly while it is enabled, so
/// it must not be enabled before the scene's modules run: put it in a view.
class BaseLootCollector : public Engine::Component {
public:
    static void Describe(Engine::Schema<BaseLootCollector>& schema);

    virtual ::LootType LootType() const = 0;

    /// A piece has landed here.
    void HandleDrop() const { OnCollect(); }

    Engine::Calls<> OnCollect;

private:
    void OnEnable() final;
    void OnDisable() final;
};

// Those who send pieces tell the counters apart by their class.

class GoldLootCollector final : public BaseLootCollector {
public:
    ::LootType LootType() const override { return LootType::Currency; }
};

class GemLootCollector final : public BaseLootCollector {
public:
    ::LootType LootType() const override { return LootType::Currency; }
};

class WoodCurrencyLootCollector final : public BaseLootCollector {
public:
    ::LootType LootType() const override { return LootType::Currency; }
};

class StaminaLootCollector final : public BaseLootCollector {
public:
    ::LootType LootType() const override { return LootType::Stamina; }
};
