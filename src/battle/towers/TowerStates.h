#pragma once

#include "battle/units/states/FsmState.h"

#include <string>

class Tower;
struct EndSpawnWaveEventArgs;
struct StartSpawnWaveEventArgs;

namespace Engine {
struct TrackEntry;
}

/// A state of a tower with an animation for each level: "Lv0_Idle", "Lv3_Spawn".
class TowerState : public FsmState {
public:
    void OnInit(IFsm& fsm) override;

protected:
    explicit TowerState(std::string_view action) : m_Action(action) {}

    Tower& GetTower() const { return *m_Tower; }
    const std::string& AnimationName() const { return m_AnimationName; }

private:
    std::string_view m_Action;
    Engine::Ref<Tower> m_Tower;
    std::string m_AnimationName;
};

/// Plays its animation once, and then goes idle.
class TowerOneShotState : public TowerState {
public:
    void OnEnter(IFsm& fsm) override;
    void OnLeave(IFsm& fsm) override;

    /// From its beginning: a finished animation that is still current would never complete again.
    void Play() const;

protected:
    using TowerState::TowerState;

private:
    void OnComplete(const Engine::TrackEntry& track);
};

class Tower_Born_State final : public TowerOneShotState {
public:
    Tower_Born_State() : TowerOneShotState("Born") {}
};

/// The units come out as the animation begins.
class Tower_Spawn_State final : public TowerOneShotState {
public:
    Tower_Spawn_State() : TowerOneShotState("Spawn") {}

    void OnEnter(IFsm& fsm) override;
};

/// Counts down to the next spawn, except in the queue and between waves. Without an enemy on the lane the count runs
/// out and waits, so the first one is met at once.
class Tower_Idle_State final : public TowerState {
public:
    Tower_Idle_State() : TowerState("Idle") {}

    void OnInit(IFsm& fsm) override;
    void OnEnter(IFsm& fsm) override;
    void OnUpdate(IFsm& fsm) override;

private:
    void OnStartSpawnWave(const StartSpawnWaveEventArgs&);
    void OnEndSpawnWave(const EndSpawnWaveEventArgs&) { m_PauseSpawning = true; }

    float m_CooldownTimer = 0.0f;
    bool m_PauseSpawning = false;
};

/// In the player's hand, where the countdown stands still.
class Tower_Selected_State final : public FsmState {};
