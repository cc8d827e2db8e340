#pragma once

#include "battle/units/actors/Actor.h"

struct GameEndEventArgs;

/// A soldier of either side. Its health and speed follow its stats, and it dies when the battle ends.
class Unit final : public Actor {
public:
    /// Takes `UnitInitArgs`, and fills the health. The stats must be set by now.
    void Init(::ActorType actorType, const ActorInitArgs& param) override;
    void Reset() override;

private:
    void OnStart() override;

    void OnHpChanged(float hp) { Health().SetMaxHealth(hp); }
    void OnMoveSpeedChanged(float speed) { Movement().SetSpeed(speed); }
    void OnGameEnd(const GameEndEventArgs&) { Health().Kill(); }
};
