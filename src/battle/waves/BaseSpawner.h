#pragma once

#include "engine/scene/Component.h"

class ActorFactory;
class ChapterMode;
class PoolSpawner;

/// Every actor's way to the battle's pools, host and factory.
class BaseSpawner : public Engine::Component {
public:
    /// The one on the same object; null when there is none.
    PoolSpawner* Pool() const { return m_Pool.Get(); }

    /// Each is an `Error` before `Init`.
    ::ChapterMode& ChapterMode() const { return *m_ChapterMode; }
    ::ActorFactory& ActorFactory() const { return *m_ActorFactory; }

    /// Once, when the host has built its factory, map and fence.
    virtual void Init(::ChapterMode& mode);

    virtual void StartSpawn() {}
    virtual void StopSpawn() {}
    virtual void PauseSpawn() {}
    virtual void ResumeSpawn() {}

protected:
    BaseSpawner() = default;

    void OnCreate() override;

private:
    Engine::Ref<PoolSpawner> m_Pool;
    Engine::Ref<::ChapterMode> m_ChapterMode;
    Engine::Ref<::ActorFactory> m_ActorFactory;
};
