/*
 * Passes a component's switching and destruction on to the world, ties its routines to a lifetime
 * and copies it when its object is cloned. Setting the flag to the value it has does nothing.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

#include <utility>

namespace Engine {

void Component::Describe(Schema<Component>& schema) {
    schema.Operation("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_IsEnabled, enabled) != enabled) {
        World::Get().UpdateLiveness(*this);
    }
}

Lifetime Component::WhileActive() const {
    return m_Object->IsActiveInHierarchy() && !m_IsRetired ? m_Activation.Token() : Lifetime();
}

RoutineHandle Component::StartRoutine(Lifetime lifetime, Routine routine) const {
    return Engine::StartRoutine(lifetime, std::move(routine), {m_Object, &Object::Path});
}

// The casts to `void*` give the address of the whole concrete object, not of its `Component` part.
// The copy belongs to no object until `Attach`.
std::unique_ptr<Component> Component::Clone() const {
    std::unique_ptr<Component> clone(static_cast<Component*>(GetClass().Create().release()));
    clone->m_IsEnabled = m_IsEnabled;
    clone->m_Label = m_Label;
    GetClass().Assign(dynamic_cast<void*>(clone.get()), dynamic_cast<const void*>(this));
    return clone;
}

void Destroy(Component& component) {
    World::Get().DestroyLater(component);
}

} // namespace Engine
