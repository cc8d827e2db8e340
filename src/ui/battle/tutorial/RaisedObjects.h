#pragma once

#include "engine/render/Sortable.h"

#include <vector>

/// Lifts objects above the tutorial's blocker, where they are seen and touched, and remembers how to put them back.
class RaisedObjects {
public:
    /// A widget gets a canvas and a touch receiver of its own; anything else goes to `ChangeLayer`.
    void RayCast(Engine::Object& object);

    /// For an object of the world, also one that has been raised before.
    void ChangeLayer(Engine::Object& object);

    /// Puts back all that still exists.
    void Clear();

private:
    template <class T>
    T& FindOrAdd(Engine::Object& object);

    void MoveToInterfaceLayer(Engine::Object& object);
    void Lift(Engine::Sortable& sortable);

    /// In the order of the changes that they take back.
    std::vector<Engine::Action> m_Undo;
};
