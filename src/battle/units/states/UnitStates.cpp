/*
 * Gives a unit its standing, running and dying behaviour. StandingState locks movement on entry
 * and frees it on leaving, and Unit_Idle_State adds an animation to that. Unit_Dead_State shuts
 * the unit down in steps, announces the death, and destroys the unit only when an animation
 * completes.
 */
#include "battle/units/states/UnitStates.h"

#include "battle/units/actors/Actor.h"
#include "framework/core/GameCore.h"
#include "framework/events/CombatEvents.h"

void StandingState::OnEnter(IFsm&) {
    Owner()->Movement().SetLockMovement(true);
}

void StandingState::OnLeave(IFsm&) {
    Owner()->Movement().SetLockMovement(false);
}

void Unit_Idle_State::Describe(Engine::Schema<Unit_Idle_State>& schema) {
    schema.Required("animation", &Unit_Idle_State::m_Animation);
}

void Unit_Idle_State::OnEnter(IFsm& fsm) {
    Owner()->Animation().Play(m_Animation, true, false);
    // The override replaces the base method, so without this call the unit would not be locked in
    // place.
    StandingState::OnEnter(fsm);
}

void Unit_Run_State::Describe(Engine::Schema<Unit_Run_State>& schema) {
    schema.Field("direction", &Unit_Run_State::m_Direction);
    schema.Required("animation", &Unit_Run_State::m_Animation);
}

void Unit_Run_State::OnEnter(IFsm&) {
    Owner()->SkillCaster().InterruptCurrentSkill();
    Owner()->Animation().Play(m_Animation, true, false);
}

void Unit_Run_State::OnUpdate(IFsm&) {
    const Actor& unit = *Owner();
    // The speed is read in each update, so a change to the stat shows at once while the unit runs.
    unit.Movement().MoveDirection(m_Direction.Value(), unit.Stat().GetValue(StatKey::MovementSpeed));
}

void Unit_Dead_State::Describe(Engine::Schema<Unit_Dead_State>& schema) {
    schema.Required("animation", &Unit_Dead_State::m_Animation);
}

void Unit_Dead_State::OnEnter(IFsm&) {
    Actor& unit = *Owner();
    // Set before the rest, so that whatever runs during the interruptions already finds the unit
    // dead. CastTrigger, for one, casts nothing for a dead unit.
    unit.SetDead(true);
    unit.Health().SetCurrentHealth(0.0f);
    unit.Movement().SetMoving(false);
    unit.Movement().SetLockMovement(true);
    unit.SetActiveCollider(false);

    ISkillCaster& caster = unit.SkillCaster();
    caster.InterruptAllSkills();
    caster.SetLocked(true);
    caster.ResetAllSkills();
    // What a skill does on its way out may have unlocked the caster.
    caster.SetLocked(true);

    unit.Animation().Play(m_Animation, true, false);
    unit.Animation().SubscribeComplete({this, &Unit_Dead_State::OnComplete});
    unit.Stat().ClearModifiers();
    // Fired last, so listeners find the skills reset, the collider off and the modifiers cleared.
    GameCore::Event().Fire(this, ActorDieEventArgs::Create(Owner()));
}

void Unit_Dead_State::OnLeave(IFsm&) {
    // A unit that leaves this state before the animation completes is then not destroyed by the
    // callback.
    Owner()->Animation().UnsubcribeComplete({this, &Unit_Dead_State::OnComplete});
}

void Unit_Dead_State::OnComplete(const Engine::TrackEntry&) {
    Owner()->Destroy();
}
