#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Core {

/// What every `MonoSingleton` is, so that one can be told without knowing its class.
class AnySingleton : public Engine::Component {};

/// The base of a service that outlasts the scenes: `class GameData : public MonoSingleton<GameData>`, then
/// `GameData::S()->...`. At quit these services go last, after the scene's host has saved through them.
template <class T>
class MonoSingleton : public AnySingleton {
public:
    /// The live instance, else the one in the scene, else a new one. None once any instance has been destroyed.
    static Engine::Ref<T> S() {
        State& state = State::Get();
        if (state.applicationIsQuitting) {
            Engine::Log::Warning("[Singleton] Instance '{}' already destroyed on application quit. "
                                 "Won't create again - returning null.",
                                 Engine::TypeName<T>());
            return nullptr;
        }
        if (!state._instance) {
            state._instance = FindOrCreate();
        }
        return state._instance;
    }

protected:
    /// A service that overrides this calls it first.
    void OnDestroy() override { State::Get().applicationIsQuitting = true; }

private:
    struct State : Engine::Facility<State> {
        Engine::Ref<T> _instance;
        bool applicationIsQuitting = false;
    };

    static T& FindOrCreate();
    static T& Create();
};

template <class T>
T& MonoSingleton<T>::FindOrCreate() {
    const std::vector<T*> found = Engine::World::Get().FindAll<T>();
    if (found.empty()) {
        return Create();
    }
    if (found.size() > 1) {
        Engine::Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 "
                           "singleton! Reopening the scene might fix it.");
    } else {
        // It stays part of its scene.
        Engine::Log::Info("[Singleton] Using instance already created: {}", found.front()->GetObject().Name());
    }
    return *found.front();
}

template <class T>
T& MonoSingleton<T>::Create() {
    const std::string name(Engine::TypeName<T>());
    const auto source = Engine::Template<T>::Find(name);
    T& instance = source ? Engine::Instantiate(source) : Engine::Object::Create(name).AddComponent<T>();
    instance.GetObject().KeepAcrossScenes();
    return instance;
}

} // namespace Core
