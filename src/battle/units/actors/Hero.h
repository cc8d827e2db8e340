#pragma once

#include "battle/units/actors/Actor.h"

/// The player's hero, who stands behind the fence for the whole battle.
class Hero final : public Actor {
public:
    static constexpr int BasicSkillId = 0;
    static constexpr int UltimateSkillId = 1;

private:
    void OnStart() override;
};
