#include "engine/render/OffscreenWindow.h"

#include "engine/render/Screen.h"

#include <SDL.h>

namespace Engine {

Bitmap OffscreenWindow::Capture() {
    Painter& painter = GetPainter();
    painter.PaintFrame();
    return painter.ReadPixels();
}

void OffscreenWindow::Present() {
    Painter& painter = GetPainter();
    painter.PaintFrame();
    // Nothing is shown, and a driver draws a frame only once its pixels are wanted: one of them is enough.
    const SDL_Rect pixel{0, 0, 1, 1};
    Rgba colour;
    if (SDL_RenderReadPixels(m_Renderer, &pixel, SDL_PIXELFORMAT_RGBA32, &colour, sizeof(colour)) != 0) {
        Fail("the frame cannot be finished: {}", SDL_GetError());
    }
}

Painter& OffscreenWindow::GetPainter() {
    FitScreen();
    return m_Painter.value();
}

SDL_Renderer& OffscreenWindow::GetRenderer() {
    FitScreen();
    return *m_Renderer;
}

void OffscreenWindow::FitScreen() {
    // The offscreen driver cannot resize a window.
    const Int2 size = Screen::Get().WindowSize();
    if (!m_Painter || size != m_Size) {
        Close();
        Open(size);
    }
}

void OffscreenWindow::Open(Int2 size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Nobody reads this window's events, so SDL must not turn an interrupt into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    m_HasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    m_Window = m_HasVideo ? SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL) : nullptr;
    m_Renderer = m_Window ? SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!m_Renderer) {
        Fail("cannot draw without a display: {}", SDL_GetError());
    }
    m_Size = size;
    m_Painter.emplace(*m_Renderer);
}

void OffscreenWindow::Close() {
    m_Painter.reset();
    if (m_Renderer) {
        SDL_DestroyRenderer(std::exchange(m_Renderer, nullptr));
    }
    if (m_Window) {
        SDL_DestroyWindow(std::exchange(m_Window, nullptr));
    }
    if (std::exchange(m_HasVideo, false)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

} // namespace Engine
