/*
 * Small receivers for skeleton notifications. PlaySpineEvent and SpineDespawner subscribe to
 * nothing themselves and act only when a template or code calls their operations, while
 * TestListenerAnimation adds its own handlers at its start.
 */
#include "framework/animation/components/SpineListeners.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "framework/core/GameCore.h"
#include "framework/pools/PoolMgr.h"

void PlaySpineEvent::Describe(Engine::Schema<PlaySpineEvent>& schema) {
    schema.Required("eventName", &PlaySpineEvent::m_EventName);
    schema.Field("onEventListener", &PlaySpineEvent::m_OnEventListener);
    schema.Operation("OnSpineEventHandler", &PlaySpineEvent::OnSpineEventHandler);
}

// Takes the entry and the event as PlaySpineOnEnableBase passes them on. PlaySpineBase passes two
// names instead, which do not fit these parameters.
void PlaySpineEvent::OnSpineEventHandler(const Engine::TrackEntry&, const Engine::RigEvent& event) {
    if (event.name == m_EventName) {
        m_OnEventListener();
    }
}

void SpineDespawner::Describe(Engine::Schema<SpineDespawner>& schema) {
    schema.Operation("Despawn", &SpineDespawner::Despawn);
}

void SpineDespawner::Despawn() {
    // Hands over the whole object, not just this component.
    GameCore::Pool().Despawn(GetObject());
}

void TestListenerAnimation::Describe(Engine::Schema<TestListenerAnimation>& schema) {
    schema.Field("type", &TestListenerAnimation::m_Type);
}

void TestListenerAnimation::OnStart() {
    // The type has to match the skeleton component on this object, since only that one kind is
    // asked for.
    Engine::AnimationState& state = m_Type == Type::Graphic ? RequireComponent<Engine::SkeletonGraphic>().State()
                                                            : RequireComponent<Engine::SkeletonAnimation>().State();
    state.OnEvent().Add({this, &TestListenerAnimation::LogEvent});
    state.OnComplete().Add({this, &TestListenerAnimation::LogComplete});
}

void TestListenerAnimation::LogEvent(const Engine::TrackEntry& entry, const Engine::RigEvent& event) {
    Engine::Log::Info("OnEvent: {} => {}", entry.Name(), event.name);
}

void TestListenerAnimation::LogComplete(const Engine::TrackEntry& entry) {
    Engine::Log::Info("OnComplete: {}", entry.Name());
}
