/*
 * Raises objects by changing their layer, their sorting order or their components, and records
 * with each change a step that takes it back. Widgets are handled in `RayCast` itself, while other
 * objects pass through `ChangeLayer`. `Clear` runs the recorded steps from last to first, so each
 * change must be recorded in the order in which it is made.
 */
#include "ui/battle/tutorial/RaisedObjects.h"

#include "engine/render/SortingGroup.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchReceiver.h"

#include <algorithm>

using Engine::Object;

namespace {

/// Just above the blocker: see docs/content/interface.md.
constexpr int RaisedOrder = 101;

} // namespace

template <class T>
T& RaisedObjects::FindOrAdd(Object& object) {
    if (T* present = object.GetComponent<T>()) {
        return *present;
    }
    T& added = object.AddComponent<T>();
    // Only a component that was added here gets this step; one that the object already had
    // outlives `Clear`.
    m_Undo.emplace_back(&added, [&added] { Engine::Destroy(added); });
    return added;
}

void RaisedObjects::RayCast(Object& object) {
    if (object.Layer() != Engine::Layers::UI) {
        ChangeLayer(object);
        return;
    }
    auto& canvas = FindOrAdd<Engine::Canvas>(object);
    // Recorded after the step that destroys an added canvas. Run backwards, it therefore comes
    // first, while the canvas still exists.
    m_Undo.emplace_back(&canvas, [&canvas, former = canvas.OverridesSorting()] { canvas.SetOverridesSorting(former); });
    canvas.SetOverridesSorting(true);
    Lift(canvas);
    FindOrAdd<Engine::TouchReceiver>(object);
}

void RaisedObjects::ChangeLayer(Object& object) {
    MoveToInterfaceLayer(object);
    if (auto* group = object.GetComponent<Engine::SortingGroup>()) {
        Lift(*group);
        return;
    }
    for (Engine::Renderer* renderer : object.GetComponentsInChildren<Engine::Renderer>()) {
        Lift(*renderer);
    }
}

// The list is emptied before its steps run, so a second call finds nothing to do.
void RaisedObjects::Clear() {
    // Backwards, so that what was raised twice ends as it was at first.
    const std::vector<Engine::Action> undo = std::exchange(m_Undo, {});
    std::for_each(undo.rbegin(), undo.rend(), [](const Engine::Action& step) { step(); });
}

void RaisedObjects::MoveToInterfaceLayer(Object& object) {
    // Each child records its own former layer, which need not be that of its parent.
    m_Undo.emplace_back(&object, [&object, former = object.Layer()] { object.SetLayer(former); });
    object.SetLayer(Engine::Layers::UI);
    for (const std::unique_ptr<Object>& child : object.Children()) {
        MoveToInterfaceLayer(*child);
    }
}

void RaisedObjects::Lift(Engine::Sortable& sortable) {
    // Raised twice from order 5, an object leaves the records 5 and 101; undone backwards they set
    // 101, then 5.
    m_Undo.emplace_back(&sortable, [&sortable, former = sortable.SortingOrder()] { sortable.SetSortingOrder(former); });
    sortable.SetSortingOrder(RaisedOrder);
}
