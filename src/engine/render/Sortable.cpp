/*
 * Holds the sorting fields and finds the group a component belongs to. The nearest group is looked
 * up once and kept until the component is placed again or a group on or above its object is
 * created or destroyed. Whether a group is enabled is asked on each call, so switching one on or
 * off needs no new lookup.
 */
#include "engine/render/Sortable.h"

#include "engine/render/ScenePass.h"
#include "engine/render/SortingGroup.h"

namespace Engine {

void Sortable::Describe(Schema<Sortable>& schema) {
    schema.Extends<Component>();
    schema.Field("sortingLayer", &Sortable::m_SortingLayer);
    schema.Field("sortingOrder", &Sortable::m_SortingOrder);
    schema.Field("sortByY", &Sortable::m_SortByY);
}

void Sortable::LayerId::Read(const Json& json, const FieldContext&) {
    id = Layers::Get().ReadSorting(json);
}

const SortingGroup* Sortable::Group() const {
    const SortingGroup* group = NearestGroup();
    while (group && !group->IsActiveAndEnabled()) {
        group = group->NearestGroup();
    }
    return group && !IsScreenSpace() ? group : nullptr;
}

void Sortable::OnPlaced() {
    m_NearestGroup.reset();
    // Zero means not yet arrived; later calls keep the first number.
    if (m_Arrival == 0) {
        m_Arrival = ++ScenePass::Get().m_Arrivals;
    }
}

void Sortable::RegroupBelow() const {
    for (const Sortable* member : GetObject().GetComponentsInChildren<Sortable>(Search::All)) {
        member->m_NearestGroup.reset();
    }
}

const SortingGroup* Sortable::NearestGroup() const {
    if (!m_NearestGroup) {
        // A group starts at its parent, or it would find itself.
        const Object* start = dynamic_cast<const SortingGroup*>(this) ? GetObject().Parent() : &GetObject();
        m_NearestGroup.emplace(start ? start->GetComponentInParent<SortingGroup>() : nullptr);
    }
    return m_NearestGroup->Get();
}

} // namespace Engine
