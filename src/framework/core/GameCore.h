#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/events/EventMgr.h"

class LootMgr;
class NotifyMgr;
class RewardMgr;

namespace Core {

class AudioMgr;
class DebuggerMgr;
class PoolMgr;
class ProCameraMgr;
class ResMgr;
class SaveMgr;
class TaskRunnerMgr;
class TimeMgr;
class UIMgr;

/// Delivered at once when all of a scene's modules are initialised.
struct GameModuleInitializedEventArgs : BaseEventArgs<GameModuleInitializedEventArgs> {};

/// The host of a scene: it builds the modules at its start, drives them every frame and closes them at its end.
class GameCore : public Engine::Component {
public:
    static void Describe(Engine::Schema<GameCore>& schema);

    /// The running modules. Between one scene's end and the next host's start these are the old, closed ones; before
    /// the first host has started they throw.
    static ProCameraMgr& ProCamera();
    static EventMgr& Event();
    static SaveMgr& Save();
    static ResMgr& Res();
    static UIMgr& UI();
    static AudioMgr& Audio();
    static PoolMgr& Pool();
    static NotifyMgr& Notify();
    static DebuggerMgr& Debugger();
    static TaskRunnerMgr& TaskRunner();
    static TimeMgr& Timer();
    static LootMgr& Loot();
    static RewardMgr& Reward();

    /// The host that started last; none once it is destroyed.
    static Engine::Ref<GameCore> Self();

    /// The application's callbacks. They outlast the scenes, so whoever adds a listener also removes it.
    static Engine::Signal<bool>& OnAppPause();
    static Engine::Signal<bool>& OnAppFocus();
    static Engine::Signal<>& OnAppQuit();

protected:
    /// After the modules are initialised.
    virtual void OnModeStart() = 0;

    /// After the modules' own update or physics step, unless one of them has failed.
    virtual void OnModeUpdate() = 0;
    virtual void OnModeFixedUpdate() = 0;

    /// After the modules are closed.
    virtual void OnModeDestroy() = 0;

private:
    void OnStart() final;
    void OnFrame() final;
    void OnPhysicsStep() final;
    void OnGui() final;
    void OnDestroy() final;
    void OnApplicationPause(bool paused) final;
    void OnApplicationFocus(bool focused) final;
    void OnApplicationQuit() final;

    static void CreateModules();
    void CreateAudioSources() const;
};

} // namespace Core

using Core::GameCore;
