#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

void Application::SetPaused(bool paused) {
    if (!paused && m_PauseDepth == 0) {
        Fail("the application is not paused");
    }
    m_PauseDepth += paused ? 1 : -1;
}

void Application::DeliverChanges() {
    const bool isPaused = m_PauseDepth > 0;
    // The focus goes before a pause and returns after it.
    if (isPaused) {
        DeliverFocus(false);
    }
    if (isPaused != m_IsPaused) {
        m_IsPaused = isPaused;
        World::Get().NotifyPause(isPaused);
        Guarded([this] { m_OnPaused(m_IsPaused); }, [] { return "a pause listener"; });
    }
    DeliverFocus(m_WindowHasFocus && !isPaused);
}

void Application::DeliverFocus(bool focused) {
    if (focused != m_IsFocused) {
        m_IsFocused = focused;
        World::Get().NotifyFocus(focused);
    }
}

} // namespace Engine
