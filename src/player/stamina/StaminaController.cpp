/*
 * Grants stamina through the loot handler while the scene updates. The constructor reads the
 * settings once and takes the first due time from the save; each grant then sets the next one.
 */
#include "player/stamina/StaminaController.h"

#include "data/Database.h"
#include "data/settings/ConfigKey.h"
#include "engine/time/TrustedClock.h"
#include "framework/core/GameCore.h"
#include "player/loot/LootMgr.h"
#include "player/save/GameData.h"

namespace {

int Setting(std::string_view key) {
    return Database::S()->General().Int(key);
}

} // namespace

// Members are initialised in the order of their declaration, so `m_RechargePeriod` must stay
// declared before `m_NextRechargeTime`.
StaminaController::StaminaController()
    : m_StaminaSave(GameData::S()->Stamina),
      m_StaminaCapacity(Setting(ConfigKey::StaminaCapacity)),
      m_RechargePeriod(Engine::TimeSpan::FromMinutes(Setting(ConfigKey::StaminaRechargeMinute))),
      m_NextRechargeTime(m_StaminaSave.GetLastRechargeTime() + m_RechargePeriod),
      m_Loot(Setting(ConfigKey::StaminaRechargeAmount)),
      m_LootHandler(GameCore::Loot().Handler()) {}

void StaminaController::OnUpdate() {
    if (m_Update && m_StaminaSave.Amount < m_StaminaCapacity && Engine::TrustedClock::UtcNow() >= m_NextRechargeTime) {
        m_LootHandler->HandleLoot(m_Loot);
        // Without this the next update would grant again. The period counts from now, so missed
        // periods are not made up.
        RecalculateNextRechargeTime();
    }
}

void StaminaController::RecalculateNextRechargeTime() {
    m_NextRechargeTime = Engine::TrustedClock::UtcNow() + m_RechargePeriod;
    m_StaminaSave.SetRechargeTime();
}
