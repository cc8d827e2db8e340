/*
 * Places a unit on its cell and fills its health from the Hp stat, after which stat listeners
 * carry changes on to health and movement. Reset takes those listeners off again, so a reused unit
 * needs it before the next Init.
 */
#include "battle/units/actors/Unit.h"

#include "framework/core/GameCore.h"
#include "framework/events/BattleFlowEvents.h"

void Unit::Init(::ActorType actorType, const ActorInitArgs& param) {
    // The arguments are checked before the unit is touched.
    const UnitInitArgs* cell = std::get_if<UnitInitArgs>(&param);
    if (!cell) {
        Engine::Fail("the unit {} needs UnitInitArgs", GetObject().Path());
    }
    Actor::Init(actorType, param);
    SetNodeId(cell->NodeId);
    SetNodeX(cell->NodeX);
    SetNodeY(cell->NodeY);

    Stat().AddListener(StatKey::Hp, {this, &Unit::OnHpChanged});
    Stat().AddListener(StatKey::MovementSpeed, {this, &Unit::OnMoveSpeedChanged});

    const float hp = Stat().GetValue(StatKey::Hp);
    // Hp serves as the maximum too, so a unit with 80 starts at 80 of 80.
    Health().SetMaxHealth(hp);
    Health().SetCurrentHealth(hp);
    Health().SetInitialized(true);
}

void Unit::Reset() {
    Actor::Reset();
    Health().Reset();
    // Object and method must match the pair given in Init for the listener to be found.
    Stat().RemoveListener(StatKey::Hp, {this, &Unit::OnHpChanged});
    Stat().RemoveListener(StatKey::MovementSpeed, {this, &Unit::OnMoveSpeedChanged});
}

void Unit::OnStart() {
    Actor::OnStart();
    GameCore::Event().Subscribe(this, &Unit::OnGameEnd);
}
