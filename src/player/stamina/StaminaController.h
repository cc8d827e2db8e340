#pragma once

#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "player/loot/LootHandler.h"

class StaminaSave;

/// Recharges stamina while a scene runs, by the trusted clock. The scene's host owns it.
class StaminaController {
public:
    /// Needs the modules running, the tables built and the save loaded. It carries on from the last recharge.
    StaminaController();

    /// Grants one recharge when it is due, however long ago that was. The clock does not rest while stamina is full,
    /// so the first recharge after a long rest comes at once.
    void OnUpdate();

    /// Begins a new period now.
    void RecalculateNextRechargeTime();

    /// Stops the clock for good.
    void OnDestroy() { m_Update = false; }

private:
    StaminaSave& m_StaminaSave;
    int m_StaminaCapacity;
    Engine::TimeSpan m_RechargePeriod;
    Engine::DateTime m_NextRechargeTime;
    StaminaLoot m_Loot;
    Engine::Ref<LootHandler> m_LootHandler;
    bool m_Update = true;
};
