#pragma once

#include "engine/scene/Template.h"
#include "player/collect/BaseLootCollector.h"

/// A pooled piece of a reward. It appears after a moment, scatters, hovers and flies to its counter, all in real time,
/// and grants its share as it lands. One that is despawned or destroyed on the way grants nothing.
class BaseCollectObject : public Engine::Component {
public:
    static void Describe(Engine::Schema<BaseCollectObject>& schema);

    void SetCollector(Engine::Ref<BaseLootCollector> collector) { Collector = collector; }

    /// Begins the flight. Without a counter the piece lands at once.
    void Spawn();

    /// Ends the flight, and returns the piece to its pool.
    void Despawn();

    /// Its share.
    int Amount = 0;

    /// Its share while it is on its way, neither landed nor granted by a save yet; else 0.
    int Owed() const { return m_IsOwed && IsActiveAndEnabled() ? Amount : 0; }

protected:
    virtual void Grant() = 0;

    /// Queues the event of its landing.
    virtual void AnnounceLanding() = 0;

    /// Whether its share belongs in the save. If so, a save during the flight has it granted there and then.
    virtual bool IsSaved() const { return true; }

private:
    void OnDisable() final;

    Engine::Routine Play();
    void Fly();
    void GrantOnce();
    void OnCollect();

    Engine::Ref<Engine::Object> m_Graphic;

    Engine::Ref<BaseLootCollector> Collector;
    /// The wait and the flight end with it.
    Engine::Scope m_Cts;
    bool m_IsOwed = false;
};

using PieceTemplate = Engine::Template<BaseCollectObject>;
