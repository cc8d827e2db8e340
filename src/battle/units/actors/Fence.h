#pragma once

#include "battle/shared/ActorSets.h"
#include "battle/units/actors/Actor.h"
#include "services/reporting/IFenceHealth.h"

struct EndSpawnWaveEventArgs;

/// The wall that the player defends. It counts as an ally, resumes with its saved health, and mends after each wave.
class Fence final : public Actor, public IFenceHealth {
public:
    static void Describe(Engine::Schema<Fence>& schema);

    float HealthFraction() const override { return Health().HealthPercentage(); }

private:
    void OnStart() override;

    void RestoreHealth();
    void OnHealthChanged(IHealth& health);
    void OnEndSpawnWave(const EndSpawnWaveEventArgs&);
    void OnCollectAffix(const CollectAffixSuccessEventArgs& collected);

    SOStorageActiveAllies* m_ActiveAllies = nullptr;
};
