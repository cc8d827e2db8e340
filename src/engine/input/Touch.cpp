/*
 * Follows one finger from press to release and decides between click and drag. The handlers are
 * looked up once, at the press, and later events go to those same ones. A drag rules out the click
 * and takes the touch from an up handler on another object. `Dismiss` empties a handler set as it
 * sends the last event, so ups and drag ends are not repeated.
 */
#include "engine/input/Touch.h"

#include "engine/input/Pointer.h"

namespace Engine {

// Each kind is looked up by itself, so the up may belong to a button and the drag to a scroll view
// above it.
Touch::Touch(const PointerPosition& position, const Object* hit)
    : m_Event{position, position, position}, m_Down(hit), m_Up(hit), m_Click(hit), m_Drag(hit) {}

void Touch::Press() {
    m_Down.Tell(&IPointerDownHandler::OnPointerDown, m_Event);
    // One handler that does not wait is enough to begin at once. The attention test comes after
    // the down call, which may have disabled them.
    if (m_Drag.IsAttentive() && !m_Drag.All(&IDragHandler::WaitsForThreshold)) {
        BeginDrag();
    }
}

void Touch::MoveTo(const PointerPosition& position) {
    // Compared on the screen, so a camera that moves over a resting finger causes no drag.
    if (position.screen == m_Event.position.screen) {
        return;
    }
    m_Event.previous = std::exchange(m_Event.position, position);
    const bool isFarEnough = Distance(m_Event.press.world, position.world) >= Pointer::DragThreshold;
    if (!m_IsDragging && isFarEnough && m_Drag.IsAttentive()) {
        BeginDrag();
    }
    if (m_IsDragging) {
        m_Drag.Tell(&IDragHandler::OnDrag, m_Event);
    }
}

void Touch::Release() {
    // The up comes first: a button that shrank under the finger has its full size back for the hit test.
    m_Up.Dismiss(&IPointerUpHandler::OnPointerUp, m_Event);
    // Empty once a drag has begun. Otherwise the hit test must lead to the same object as at the
    // press, though the finger may have strayed in between.
    if (m_Click) {
        const Handlers<IPointerClickHandler> under(Pointer::Get().ObjectAt(m_Event.position));
        if (under.GetObject() == m_Click.GetObject()) {
            m_Click.Tell(&IPointerClickHandler::OnPointerClick, m_Event);
        }
    }
    EndDrag(m_Event);
}

void Touch::Cancel() {
    m_Up.Dismiss(&IPointerUpHandler::OnPointerUp, Cancellation());
    EndDrag(Cancellation());
}

void Touch::DismissAbsent() {
    if (!m_Up.IsAttentive()) {
        m_Up.Dismiss(&IPointerUpHandler::OnPointerUp, Cancellation());
    }
    if (!m_Drag.IsAttentive()) {
        EndDrag(Cancellation());
    }
}

void Touch::BeginDrag() {
    m_IsDragging = true;
    m_Click = {};
    // An up handler on the dragged object itself stays and hears the real release.
    if (m_Up.GetObject() != m_Drag.GetObject()) {
        m_Up.Dismiss(&IPointerUpHandler::OnPointerUp, Cancellation());
    }
    m_Drag.Tell(&IDragHandler::OnBeginDrag, m_Event);
}

void Touch::EndDrag(const PointerEvent& event) {
    if (std::exchange(m_IsDragging, false)) {
        m_Drag.Dismiss(&IDragHandler::OnEndDrag, event);
    }
}

PointerEvent Touch::Cancellation() const {
    PointerEvent event = m_Event;
    event.isCancelled = true;
    return event;
}

} // namespace Engine
