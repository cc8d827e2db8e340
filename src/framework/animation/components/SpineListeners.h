#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/core/Enum.h"
#include "engine/scene/Calls.h"
#include "engine/scene/Component.h"

/// Picks one named event out of the `onEvent` that it is bound to.
class PlaySpineEvent final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlaySpineEvent>& schema);

    Engine::Calls<>& OnEventListener() { return m_OnEventListener; }

    void OnSpineEventHandler(const Engine::TrackEntry& entry, const Engine::RigEvent& event);

private:
    std::string m_EventName;
    Engine::Calls<> m_OnEventListener;
};

/// Lets an effect go back to its pool when its animation completes.
class SpineDespawner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SpineDespawner>& schema);

    void Despawn();
};

/// A development aid: logs the notifications of the skeleton on its object.
class TestListenerAnimation final : public Engine::Component {
public:
    enum class Type { Animation, Graphic };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Animation, Graphic)

    static void Describe(Engine::Schema<TestListenerAnimation>& schema);

private:
    void OnStart() override;

    void LogEvent(const Engine::TrackEntry& entry, const Engine::RigEvent& event);
    void LogComplete(const Engine::TrackEntry& entry);

    Type m_Type = Type::Graphic;
};
