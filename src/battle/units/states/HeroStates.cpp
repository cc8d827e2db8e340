/*
 * Plays the hero's entrance and idle animations; the entrance state listens for completed tracks
 * while it is current and then asks the machine for the idle state.
 */
#include "battle/units/states/HeroStates.h"

#include "battle/units/actors/Actor.h"

namespace {

constexpr std::string_view BornAnimation = "Appear";
constexpr std::string_view IdleAnimation = "Idle";

} // namespace

void Hero_Born_State::OnEnter(IFsm&) {
    Owner()->Animation().Play(BornAnimation, false, false);
    Owner()->Animation().SubscribeComplete({this, &Hero_Born_State::OnComplete});
}

void Hero_Born_State::OnLeave(IFsm&) {
    Owner()->Animation().UnsubcribeComplete({this, &Hero_Born_State::OnComplete});
}

void Hero_Born_State::OnComplete(const Engine::TrackEntry& track) {
    // Another track may complete while the state listens, so the name is compared before the hero
    // moves on.
    if (track.Name() == BornAnimation) {
        Owner()->Fsm().ChangeState<Hero_Idle_State>();
    }
}

void Hero_Idle_State::OnEnter(IFsm&) {
    Owner()->Animation().Play(IdleAnimation, true, false);
}
