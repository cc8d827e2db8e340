#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/RuntimeSet.h"

class Tower;

/// "TowerStorage": the towers on the field. Each enters when it is enabled and leaves when it is disabled.
class SOStorageTower final : public Engine::RuntimeSet<Engine::Ref<Tower>> {
public:
    void Add(const Engine::Ref<Tower>& tower) override {
        RuntimeSet::Add(tower);
        m_Listeners();
    }

    void Remove(const Engine::Ref<Tower>& tower) override {
        RuntimeSet::Remove(tower);
        m_Listeners();
    }

    /// A listener hears every `Add` and `Remove`, also one that changes nothing.
    void AddListener(Engine::Action callback) { m_Listeners.Add(std::move(callback)); }
    void RemoveListener(const Engine::Action& callback) { m_Listeners.Remove(callback); }

private:
    Engine::Signal<> m_Listeners;
};
