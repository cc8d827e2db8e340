#pragma once

#include "engine/scene/Object.h"

/// What a component implements to hear the pointer. Each kind of handler is looked up on the object that was hit and
/// then above it; the nearest object with an enabled one takes the event, with all such components that it has.
namespace Engine {

/// A place under the pointer.
struct PointerPosition {
    /// Pixels of the game's screen, y up from its bottom-left corner.
    Vec2 screen{0.0f};

    /// Widgets have world positions too, so this serves the interface as well.
    Vec2 world{0.0f};
};

struct PointerEvent {
    PointerPosition position;

    /// Where the pointer was at the event before this one.
    PointerPosition previous;

    /// Where the finger came down.
    PointerPosition press;

    /// Notches of the wheel: y is positive away from the player, x to the right.
    Vec2 wheel{0.0f};

    /// For an up or the end of a drag: the finger did not let go. The touch was taken over by a drag, lost with the
    /// window or switched off, or the handler itself was disabled meanwhile.
    bool isCancelled = false;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Chosen at the press, and told exactly once, wherever the touch ends, unless it was destroyed.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// After the up, when the finger came down and went up on this handler and no drag began.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// When a drag begins, an up handler on another object, such as a button in a scroll view, gets a cancelled up.
/// Every begin has its end unless the handler was destroyed.
class IDragHandler {
public:
    /// False makes the drag begin with the press, rather than after `Pointer::DragThreshold`.
    virtual bool WaitsForThreshold() const { return true; }

    virtual void OnBeginDrag(const PointerEvent& event) = 0;

    /// For every move, the one that began the drag included.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~IWheelHandler() = default;
};

/// Takes a `Draggable` that is let go over it, whatever else covers it.
class IDropHandler {
public:
    /// `dropped` may have been deactivated by its own drop handling.
    virtual void OnDrop(const PointerEvent& event, Object& dropped) = 0;

protected:
    ~IDropHandler() = default;
};

} // namespace Engine
