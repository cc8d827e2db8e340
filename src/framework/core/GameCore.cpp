/*
 * Ties a scene's modules to the engine's callbacks. The start creates and initialises them through
 * `ModuleMgr`, frames and physics steps drive them before the derived mode's hook, and the end
 * closes them before the mode's. The static accessors read one `Handle` for each module type,
 * which outlasts the host and is overwritten by the next one.
 */
#include "framework/core/GameCore.h"

#include "framework/audio/AudioMgr.h"
#include "framework/camera/ProCameraMgr.h"
#include "framework/console/DebuggerMgr.h"
#include "framework/core/CoreException.h"
#include "framework/core/ModuleMgr.h"
#include "framework/pools/PoolMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/tasks/TaskRunnerMgr.h"
#include "framework/timers/TimeMgr.h"
#include "framework/views/UIMgr.h"
#include "meta/badges/NotifyMgr.h"
#include "player/loot/LootMgr.h"
#include "player/rewards/RewardMgr.h"
#include "player/save/SaveMgr.h"
#include "services/App.h"
#include "services/reporting/FirebaseMgr.h"

namespace Core {
namespace {

/// Shares a module with the registry, so that a closed one stays valid until the next scene replaces it.
template <class T>
struct Handle : Engine::Facility<Handle<T>> {
    // Null until the first host creates its modules. `ModuleMgr::ShutDown` gives up the registry's
    // share but not this one.
    std::shared_ptr<T> module;
};

// Hands out a reference without a share in the module, so fetch it anew instead of keeping it into
// the next scene, where the handle lets go of the old module.
template <class T>
T& Running() {
    T* module = Handle<T>::Get().module.get();
    if (!module) {
        throw CoreException(fmt::format("{} is used before a scene host has started.", Engine::TypeName<T>()));
    }
    return *module;
}

// The comma fold runs from left to right and fills each handle before the next module is made. A
// constructor can therefore reach the modules listed before its own, but not yet the new ones
// after it.
template <class... Modules>
void CreateInOrder() {
    ((Handle<Modules>::Get().module = ModuleMgr::GetModule<Modules>()), ...);
}

struct Process : Engine::Facility<Process> {
    Engine::Ref<GameCore> self;
    Engine::Signal<bool> onAppPause;
    Engine::Signal<bool> onAppFocus;
    Engine::Signal<> onAppQuit;
};

} // namespace

void GameCore::Describe(Engine::Schema<GameCore>& schema) {
    schema.Host();
}

void GameCore::OnStart() {
    // Set before anything is created, so that `Self` already answers in the modules' constructors
    // and `OnInit`, and `OnDestroy` can tell that this host has started.
    Process::Get().self = this;
    CreateModules();
    // Needs the audio module to exist, and comes before `Init` so that the sources are set by the
    // time of its `OnInit`.
    CreateAudioSources();
    ModuleMgr::Init();
    OnModeStart();
    // There are no services until the menu has started them.
    if (const Engine::Ref<FirebaseMgr> analytics = App::Firebase()) {
        analytics->SubscribeEvents();
    }
}

void GameCore::CreateModules() {
    // This is also the order of their initialisation, their updates and their closing.
    CreateInOrder<ProCameraMgr, EventMgr, SaveMgr, ResMgr, UIMgr, AudioMgr, PoolMgr, NotifyMgr, DebuggerMgr,
                  TaskRunnerMgr, TimeMgr, LootMgr, RewardMgr>();
}

void GameCore::CreateAudioSources() const {
    auto& music = GetObject().AddComponent<Engine::AudioSource>();
    auto& sound = GetObject().AddComponent<Engine::AudioSource>();
    auto& uiSound = GetObject().AddComponent<Engine::AudioSource>();
    music.SetLoops(true);
    // The interface's source goes second, although it was added last. All three have the same
    // type, so the compiler would not notice a swap.
    Audio().SetDefaultAudioSource(music, uiSound, sound);
}

void GameCore::OnFrame() {
    ModuleMgr::Update();
    OnModeUpdate();
}

void GameCore::OnPhysicsStep() {
    ModuleMgr::FixedUpdate();
    OnModeFixedUpdate();
}

void GameCore::OnGui() {
    ModuleMgr::ImGui();
}

void GameCore::OnDestroy() {
    // A host that never started has nothing to close.
    if (Self() != this) {
        // Also taken by a host that a later one has replaced: the registry is shared, and shutting
        // it down here would close the later host's modules.
        return;
    }
    // The handles still hold the closed modules, so `OnModeDestroy` can go on using the accessors.
    ModuleMgr::ShutDown();
    OnModeDestroy();
    if (const Engine::Ref<FirebaseMgr> analytics = App::Firebase()) {
        analytics->UnsubscribeEvents();
    }
}

// The first call fetches the signal of the process, the second fires it; focus and quit work
// alike.
void GameCore::OnApplicationPause(bool paused) {
    OnAppPause()(paused);
}

void GameCore::OnApplicationFocus(bool focused) {
    OnAppFocus()(focused);
}

void GameCore::OnApplicationQuit() {
    OnAppQuit()();
}

Engine::Ref<GameCore> GameCore::Self() {
    return Process::Get().self;
}

Engine::Signal<bool>& GameCore::OnAppPause() {
    return Process::Get().onAppPause;
}

Engine::Signal<bool>& GameCore::OnAppFocus() {
    return Process::Get().onAppFocus;
}

Engine::Signal<>& GameCore::OnAppQuit() {
    return Process::Get().onAppQuit;
}

ProCameraMgr& GameCore::ProCamera() {
    return Running<ProCameraMgr>();
}

// `ModuleMgr::Init` fires its event through this, so the handles must be filled before it runs.
EventMgr& GameCore::Event() {
    return Running<EventMgr>();
}

SaveMgr& GameCore::Save() {
    return Running<SaveMgr>();
}

ResMgr& GameCore::Res() {
    return Running<ResMgr>();
}

UIMgr& GameCore::UI() {
    return Running<UIMgr>();
}

AudioMgr& GameCore::Audio() {
    return Running<AudioMgr>();
}

PoolMgr& GameCore::Pool() {
    return Running<PoolMgr>();
}

NotifyMgr& GameCore::Notify() {
    return Running<NotifyMgr>();
}

DebuggerMgr& GameCore::Debugger() {
    return Running<DebuggerMgr>();
}

TaskRunnerMgr& GameCore::TaskRunner() {
    return Running<TaskRunnerMgr>();
}

TimeMgr& GameCore::Timer() {
    return Running<TimeMgr>();
}

LootMgr& GameCore::Loot() {
    return Running<LootMgr>();
}

RewardMgr& GameCore::Reward() {
    return Running<RewardMgr>();
}

} // namespace Core
