/*
 * Carries an object along with the finger and hands it to a drop target at the release. The grip
 * taken at the start keeps the distance to the finger, and the hold tells at the end whether the
 * object stayed active throughout.
 */
#include "engine/input/DragAndDrop.h"

#include "engine/input/Handlers.h"
#include "engine/input/Pointer.h"

namespace Engine {
namespace {

// Walks the hits from front to back. Targets inside the dropped object are passed over, since it
// usually lies under the finger itself.
Handlers<IDropHandler> TargetAt(const PointerPosition& position, const Object& dropped) {
    for (const Hit& hit : Pointer::Get().HitsAt(position)) {
        if (Handlers<IDropHandler> target(hit.object); target && !hit.object->IsInside(dropped)) {
            return target;
        }
    }
    return {};
}

} // namespace

void Draggable::Describe(Schema<Draggable>& schema) {
    schema.Extends<Component>();
    schema.Field("onSelected", &Draggable::m_OnSelected);
    schema.Field("onDeselected", &Draggable::m_OnDeselected);
    schema.Field("onDropSuccess", &Draggable::m_OnDropSuccess);
    schema.Field("onDropFailure", &Draggable::m_OnDropFailure);
}

void Draggable::OnBeginDrag(const PointerEvent& event) {
    // Object at (5, 3), press at (4, 3): the grip is (1, 0), so a finger at (6, 3) puts the object
    // at (7, 3).
    m_Grip = GetObject().Position() - event.press.world;
    m_Hold = WhileActive();
    m_OnSelected();
}

void Draggable::OnDrag(const PointerEvent& event) {
    GetObject().SetPosition(event.position.world + m_Grip);
}

// The hold is emptied before the drop's calls run, so `IsHeld` already answers false in them.
void Draggable::OnEndDrag(const PointerEvent& event) {
    // Whatever the drop does, the release must be heard: it is what lets the game go on.
    if (std::exchange(m_Hold, {}).IsAlive()) {
        Guarded([&] { Drop(event); }, [this] { return GetObject().Path(); });
    }
    m_OnDeselected();
}

void Draggable::Drop(const PointerEvent& event) {
    const auto target = event.isCancelled ? Handlers<IDropHandler>() : TargetAt(event.position, GetObject());
    if (target) {
        m_OnDropSuccess(*target.GetObject());
        // The success calls may have disabled the target, and `TellAll` still reaches it then.
        target.TellAll(&IDropHandler::OnDrop, event, GetObject());
    } else {
        m_OnDropFailure();
    }
}

void DropTarget::Describe(Schema<DropTarget>& schema) {
    schema.Extends<Component>();
    schema.Field("onDropped", &DropTarget::m_OnDropped);
}

} // namespace Engine
