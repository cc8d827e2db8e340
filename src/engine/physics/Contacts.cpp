/*
 * Each step sweeps every listener still present along the way it has gone, compares the serials it
 * touches with those of its last search, and calls the trigger handlers on its object for the new
 * ones alone.
 */
#include "engine/physics/Contacts.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

void Contacts::Add(Collider& listener) {
    listener.m_Touching.clear();
    listener.ForgetWay();
    m_Listeners.push_back({&listener, listener.m_Serial});
}

void Contacts::Remove(const Collider& listener) {
    // The binary search counts on serials rising in the order of adding. The listener must still
    // be listed under its present serial, as the result is erased unchecked.
    m_Listeners.erase(std::ranges::lower_bound(m_Listeners, listener.m_Serial, {}, &Party::serial));
}

void Contacts::Step() {
    // Handlers despawn and spawn, so the walk is on a snapshot.
    m_Walk = m_Listeners;
    // A listener that an earlier handler disabled fails the check below; one enabled meanwhile
    // waits for the next step.
    for (const Party listener : m_Walk) {
        if (listener.IsPresent()) {
            FindNewcomers(*listener.collider);
            for (const Party other : m_Newcomers) {
                Tell(listener, other);
            }
        }
    }
}

void Contacts::FindNewcomers(Collider& listener) {
    // The cast covers the whole way, so a fast collider cannot jump over a thin one: from x = 2 to
    // x = 5 the shape is put back by 3 and swept 3 forward.
    const Vec2 way = listener.GetObject().Position() - listener.m_WayStart;
    listener.ForgetWay();
    const auto touched = ColliderIndex::Get().Cast(listener.WorldShape().MovedBy(-way), Normalized(way), Length(way),
                                                   listener.m_ContactLayers, ColliderIndex::Unlimited);
    m_Newcomers.clear();
    m_TouchedBefore = listener.m_Touching;
    listener.m_Touching.clear();
    for (const ColliderIndex::Found& found : touched) {
        const Collider& other = *found.collider;
        if (&other.GetObject() == &listener.GetObject() || !(listener.IsTrigger() || other.IsTrigger())) {
            continue;
        }
        // Old touches are noted too, or they would count as new next time: with 7 before and 7 and
        // 9 now, only 9 is a newcomer.
        listener.m_Touching.push_back(found.serial);
        if (std::ranges::find(m_TouchedBefore, found.serial) == m_TouchedBefore.end()) {
            m_Newcomers.push_back({found.collider, found.serial});
        }
    }
}

void Contacts::Tell(Party listener, Party other) {
    const Object& object = listener.collider->GetObject();
    // A handler may add components, so no span is held.
    for (std::size_t index = 0; index < object.Components().size() && listener.IsPresent() && other.IsPresent();
         ++index) {
        Component& component = *object.Components()[index];
        auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<ITriggerHandler*>(&component) : nullptr;
        if (handler) {
            Guarded([&] { handler->OnTriggerBegin(*other.collider); }, [&] { return object.Path(); });
        }
    }
}

} // namespace Engine
