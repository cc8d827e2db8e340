#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Calls.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Lets the finger pick its object up, by a collider or a graphic on or below it, and carry it at any time scale.
///
/// The release calls, in this order: drop success or drop failure, the target's handler, and deselected. Where the
/// object goes then is up to those calls. A cancelled drag is a failed drop; one whose object was deactivated is only
/// deselected.
class Draggable final : public Component, public IDragHandler {
public:
    static void Describe(Schema<Draggable>& schema);

    bool IsHeld() const { return m_Hold.IsAlive(); }

    Calls<>& OnSelected() { return m_OnSelected; }
    Calls<>& OnDeselected() { return m_OnDeselected; }

    /// With the target's object.
    Calls<Object&>& OnDropSuccess() { return m_OnDropSuccess; }
    Calls<>& OnDropFailure() { return m_OnDropFailure; }

private:
    bool WaitsForThreshold() const override { return false; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void Drop(const PointerEvent& event);

    Calls<> m_OnSelected;
    Calls<> m_OnDeselected;
    Calls<Object&> m_OnDropSuccess;
    Calls<> m_OnDropFailure;

    /// From the finger to the object, so that it does not jump when it is picked up.
    Vec2 m_Grip{0.0f};
    Lifetime m_Hold;
};

/// Takes a `Draggable` that is let go with the finger over a collider or a graphic on or below its object. Blockers do
/// not stop a drop; of several targets the foremost takes it.
class DropTarget final : public Component, public IDropHandler {
public:
    static void Describe(Schema<DropTarget>& schema);

    /// With the dropped object.
    Calls<Object&>& OnDropped() { return m_OnDropped; }

private:
    void OnDrop(const PointerEvent&, Object& dropped) override { m_OnDropped(dropped); }

    Calls<Object&> m_OnDropped;
};

} // namespace Engine
