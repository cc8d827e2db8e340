#pragma once

#include "engine/platform/FramePacer.h"

#include <cstdint>
#include <optional>

union SDL_Event;

namespace Engine {

class Runtime;
class Window;

/// Plays a `Runtime` in a `Window`: events in, one step, pixels out, at the display's rate. The mouse is the finger,
/// and a minimised window is the application's pause.
class MainLoop {
public:
    MainLoop(Runtime& runtime, Window& window) : m_Runtime(runtime), m_Window(window) {}

    /// Returns when the window is closed, a `QuitSignals` signal arrives, the game asks to quit or, if given, that
    /// many frames have run.
    void Run(std::optional<std::int64_t> frameLimit = std::nullopt);

private:
    using Clock = FramePacer::Clock;

    void TakeEvents();
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void SetFocused(bool focused);
    void SetAway(bool away);
    void CancelTouch();
    void RunFrame();

    Runtime& m_Runtime;
    Window& m_Window;
    FramePacer m_Pacer;
    Clock::time_point m_LastFrame = Clock::now();
    Clock::time_point m_NextFrame;
    bool m_IsTouching = false;
    bool m_IsAway = false;
};

} // namespace Engine
