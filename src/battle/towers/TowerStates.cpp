/*
 * Drives a tower's cycle of waiting and spawning. The idle state runs a cooldown down and changes
 * to the spawn state, which releases its units on entry and goes back to idle when its animation
 * completes. The cooldown is kept in the idle state object, so it stands still while another state
 * is current.
 */
#include "battle/towers/TowerStates.h"

#include "battle/towers/Tower.h"
#include "engine/time/Time.h"
#include "framework/core/GameCore.h"
#include "framework/events/BattleFlowEvents.h"

void TowerState::OnInit(IFsm& fsm) {
    FsmState::OnInit(fsm);
    m_Tower = Owner()->RequireComponent<Tower>();
    // The level has to be set by now, because the name is built only here: Id 2 with "Idle" gives
    // "Lv2_Idle".
    m_AnimationName = fmt::format("Lv{}_{}", m_Tower->Id(), m_Action);
}

void TowerOneShotState::OnEnter(IFsm&) {
    GetTower().Animation().SubscribeComplete({this, &TowerOneShotState::OnComplete});
    Play();
}

void TowerOneShotState::OnLeave(IFsm&) {
    GetTower().Animation().UnsubcribeComplete({this, &TowerOneShotState::OnComplete});
}

void TowerOneShotState::Play() const {
    GetTower().Animation().Play(AnimationName(), false, true);
}

void TowerOneShotState::OnComplete(const Engine::TrackEntry& track) {
    if (track.Name() == AnimationName()) {
        GetTower().Fsm().ChangeState<Tower_Idle_State>();
    }
}

void Tower_Spawn_State::OnEnter(IFsm& fsm) {
    TowerOneShotState::OnEnter(fsm);
    GetTower().SpawnUnit();
}

void Tower_Idle_State::OnInit(IFsm& fsm) {
    TowerState::OnInit(fsm);
    // For the whole battle, so that a tower in its pool also knows whether a wave is on.
    GameCore::Event().Subscribe(this, &Tower_Idle_State::OnStartSpawnWave);
    GameCore::Event().Subscribe(this, &Tower_Idle_State::OnEndSpawnWave);
}

void Tower_Idle_State::OnEnter(IFsm&) {
    Tower& tower = GetTower();
    tower.Animation().Play(AnimationName(), true, false);
    if (!tower.HasEnemyOnLand()) {
        tower.CheckHasEnemeyOnLand();
    }
}

void Tower_Idle_State::OnUpdate(IFsm& fsm) {
    const Tower& tower = GetTower();
    if (m_PauseSpawning || !tower.IsOnSpawnableNode()) {
        return;
    }
    m_CooldownTimer -= Engine::Time::Delta();
    if (tower.HasEnemyOnLand() && m_CooldownTimer <= 0.0f) {
        // Restarted before the change of state, so that idling resumes with a full cooldown.
        m_CooldownTimer = tower.Stat().GetValue(StatKey::CooldownModifier);
        ChangeState<Tower_Spawn_State>(fsm);
    }
}

void Tower_Idle_State::OnStartSpawnWave(const StartSpawnWaveEventArgs&) {
    // Drops what the last wave left of the cooldown.
    m_CooldownTimer = 0.0f;
    m_PauseSpawning = false;
}
