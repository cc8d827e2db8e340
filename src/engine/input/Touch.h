#pragma once

#include "engine/input/Handlers.h"

namespace Engine {

/// One touch from the press to the release, with the handlers that the press has chosen.
class Touch {
public:
    /// `hit` is null when the finger comes down on nothing.
    Touch(const PointerPosition& position, const Object* hit);

    bool IsDragging() const { return m_IsDragging; }

    void Press();
    void MoveTo(const PointerPosition& position);
    void Release();
    void Cancel();

    /// Takes leave of handlers that were disabled or deactivated under the finger.
    void DismissAbsent();

private:
    void BeginDrag();
    void EndDrag(const PointerEvent& event);
    PointerEvent Cancellation() const;

    PointerEvent m_Event;
    Handlers<IPointerDownHandler> m_Down;
    Handlers<IPointerUpHandler> m_Up;
    Handlers<IPointerClickHandler> m_Click;
    Handlers<IDragHandler> m_Drag;
    bool m_IsDragging = false;
};

} // namespace Engine
