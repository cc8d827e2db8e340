/*
 * Drives the game frame by frame: sleep until the frame is due, drain SDL's events, then step and
 * present, or nap while the window is away. The left mouse button plays a single touch, tracked in
 * m_IsTouching. Mouse, focus and pause handling share that flag, so a touch that was cancelled is
 * not released as well.
 */
#include "engine/platform/MainLoop.h"

#include "engine/Runtime.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Application.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <thread>
#include <utility>

namespace Engine {
namespace {

/// How long a minimised game may take to notice a signal.
constexpr int NapMilliseconds = 250;

} // namespace

// An empty limit is unequal to any count, so the loop then runs until something asks it to quit. A
// limit of 0 returns at once, and naps do not count as frames.
void MainLoop::Run(std::optional<std::int64_t> frameLimit) {
    for (std::int64_t frames = 0; frames != frameLimit;) {
        // Waiting before the events rather than after the frame leaves the freshest input to each frame, and nothing
        // to wait for after the last.
        std::this_thread::sleep_until(m_NextFrame);
        TakeEvents();
        if (Application::Get().IsQuitRequested() || QuitSignals::HasArrived()) {
            return;
        }
        if (m_IsAway) {
            // Given no event to fill, SDL leaves the one that ends the wait in the queue for the
            // next TakeEvents.
            SDL_WaitEventTimeout(nullptr, NapMilliseconds);
            // Time spent away must not reach the game as one huge step, so the clock restarts
            // after each nap.
            m_LastFrame = Clock::now();
        } else {
            RunFrame();
            ++frames;
        }
    }
}

void MainLoop::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event);
    }
    SetAway(m_Window.IsAway());
    m_Window.SyncWithScreen();
}

void MainLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: Application::Get().RequestQuit(); break;
    // A reset device has lost its textures, and they must be made again before they can be drawn.
    case SDL_RENDER_DEVICE_RESET: m_Window.GetPainter().ForgetTextures(); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            SetFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        break;
    default: HandleMouse(event);
    }
}

void MainLoop::HandleMouse(const SDL_Event& event) {
    Pointer& pointer = Pointer::Get();
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        m_IsTouching = true;
        pointer.Down(m_Window.ToPixels({event.button.x, event.button.y}));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && m_IsTouching) {
        m_IsTouching = false;
        pointer.Up(m_Window.ToPixels({event.button.x, event.button.y}));
    } else if (event.type == SDL_MOUSEMOTION && m_IsTouching) {
        pointer.Move(m_Window.ToPixels({event.motion.x, event.motion.y}));
    } else if (event.type == SDL_MOUSEWHEEL) {
        pointer.Wheel(m_Window.ToPixels({event.wheel.mouseX, event.wheel.mouseY}),
                      {event.wheel.preciseX, event.wheel.preciseY});
    }
}

void MainLoop::SetFocused(bool focused) {
    if (!focused) {
        CancelTouch();
    }
    m_Runtime.SetFocused(focused);
}

// This is called on each pass of the loop, so only a change may cancel the touch and tell the
// runtime.
void MainLoop::SetAway(bool away) {
    if (away != m_IsAway) {
        m_IsAway = away;
        CancelTouch();
        m_Runtime.SetPaused(away);
    }
}

void MainLoop::CancelTouch() {
    if (std::exchange(m_IsTouching, false)) {
        Pointer::Get().Cancel();
    }
}

void MainLoop::RunFrame() {
    const Clock::time_point now = Clock::now();
    // The step lasts from the start of the previous frame to the start of this one.
    m_Runtime.Step(std::chrono::duration<float>(now - m_LastFrame).count());
    m_LastFrame = now;
    m_Window.Present();

    const Screen& screen = Screen::Get();
    // The clock is read again because Present may have waited for the display.
    m_NextFrame = m_Pacer.NextFrame(Clock::now(), screen.RefreshRate(), screen.TargetFrameRate());
}

} // namespace Engine
