#pragma once

#include "battle/shared/ActorSets.h"
#include "battle/units/actors/Actor.h"

struct EndSpawnWaveEventArgs;

/// The wall that the player defends. It counts as an ally, resumes with its saved health, and mends after each wave.
class Fence final : public Actor {
public:
    static void Describe(Engine::Schema<Fence>& schema);

private:
    void OnStart() override;

    void RestoreHealth();
    void OnHealthChanged(IHealth& health);
    void OnEndSpawnWave(const EndSpawnWaveEventArgs&);
    void OnCollectAffix(const CollectAffixSuccessEventArgs& collected);

    SOStorageActiveAllies* m_ActiveAllies = nullptr;
};
