/*
 * Gathers wishes to pause, cover and focus as they come, and tells the components only when
 * DeliverChanges runs. That call compares the wanted state with the one last told, so a pause that
 * is lifted before it goes unnoticed.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/input/Pointer.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <utility>

namespace Engine {

void Application::SetPaused(bool paused) {
    // A surplus false is refused before the depth could drop to -1.
    if (!paused && m_PauseDepth == 0) {
        Fail("the application is not paused");
    }
    m_PauseDepth += paused ? 1 : -1;
}

void Application::Cover(Delegate<void(float)> onFrame) {
    m_Cover = std::move(onFrame);
    Pointer::Get().Cancel();
}

void Application::Abort(std::string_view reason) {
    const Log::Message message{Log::Level::Error, std::string(reason)};
    Log::Write(message);
    // Later aborts are still logged, but the line kept is that of the first.
    if (!std::exchange(m_HasAborted, true)) {
        m_AbortLine = Log::ToLine(message);
    }
    RequestQuit();
}

void Application::DeliverChanges() {
    const bool isPaused = m_PauseDepth > 0 || m_Cover;
    const bool isFocused = m_WindowHasFocus && !isPaused;
    if (isPaused == m_IsPaused && isFocused == m_IsFocused) {
        return;
    }
    const std::vector<Component*> listeners = World::Get().ApplicationListeners();
    // The focus goes before a pause and returns after it.
    if (isPaused) {
        DeliverFocus(false, listeners);
    }
    if (isPaused != m_IsPaused) {
        m_IsPaused = isPaused;
        World::Get().NotifyPause(isPaused, listeners);
        Guarded([this] { m_OnPaused(m_IsPaused); }, [] { return "a pause listener"; });
    }
    // When a pause begins, the focus has already gone above and this does nothing. When one ends,
    // the focus returns here, provided the window has it.
    DeliverFocus(isFocused, listeners);
}

void Application::StepCover(float realSeconds) const {
    // After a long stall the cover still gets no more than LongestFrame.
    Guarded([&] { m_Cover(std::clamp(realSeconds, 0.0f, Time::LongestFrame)); }, [] { return "the cover"; });
}

void Application::DeliverFocus(bool focused, std::span<Component* const> listeners) {
    if (focused != m_IsFocused) {
        m_IsFocused = focused;
        World::Get().NotifyFocus(focused, listeners);
    }
}

} // namespace Engine
