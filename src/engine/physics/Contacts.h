#pragma once

#include "engine/physics/ColliderIndex.h"

#include <vector>

namespace Engine {

/// Tells `ITriggerHandler`s what their colliders have begun to touch. It searches from those colliders alone, so all
/// others cost nothing here.
class Contacts : public Facility<Contacts> {
public:
    void Add(Collider& listener);
    void Remove(const Collider& listener);

    /// One physics step.
    void Step();

private:
    /// A collider during one spell of being enabled. Its memory lasts to the frame's end.
    struct Party {
        bool IsPresent() const { return collider->m_Serial == serial; }

        Collider* collider = nullptr;
        std::uint64_t serial = 0;
    };

    void FindNewcomers(Collider& listener);
    static void Tell(Party listener, Party other);

    /// In the order in which they were enabled.
    std::vector<Party> m_Listeners;
    std::vector<Party> m_Walk;
    std::vector<Party> m_Newcomers;
    std::vector<std::uint64_t> m_TouchedBefore;
};

} // namespace Engine
