#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/DataAsset.h"

#include <vector>

class Actor;

/// The actors of one side, in the order of their arrival. Unlike an `Engine::RuntimeSet` it does not look for
/// duplicates. It outlasts the scene, so the wave spawner empties it when the battle ends.
class ActorSet : public Engine::DataAsset {
public:
    /// An actor that has just died is still here until its death has been announced. Adding or removing invalidates a
    /// walk.
    const std::vector<Engine::Ref<Actor>>& Actors() const { return m_Actors; }

    int Count() const { return static_cast<int>(m_Actors.size()); }
    bool Contains(const Engine::Ref<Actor>& actor) const { return Find(actor) != m_Actors.end(); }

    void Add(const Engine::Ref<Actor>& actor) { m_Actors.push_back(actor); }

    /// Removes its first entry, if it has one.
    void Remove(const Engine::Ref<Actor>& actor);
    void Clear() { m_Actors.clear(); }

private:
    std::vector<Engine::Ref<Actor>>::const_iterator Find(const Engine::Ref<Actor>& actor) const;

    std::vector<Engine::Ref<Actor>> m_Actors;
};

/// "ActiveAllies": the fence, and the units that the towers have sent out.
class SOStorageActiveAllies final : public ActorSet {};

/// "ActiveEnemies".
class SOStorageActiveEnemies final : public ActorSet {};
