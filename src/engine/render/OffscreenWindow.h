#pragma once

#include "engine/render/Painter.h"

#include <memory>
#include <optional>

struct SDL_Window;

namespace Engine {

/// Draws the game without a display, to the same pixels as a real window. It follows the `Screen`'s window size.
class OffscreenWindow {
public:
    /// Starts no graphics driver before the first picture is asked for.
    OffscreenWindow() = default;
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;
    ~OffscreenWindow() { Close(); }

    /// The scene as it stands, bars included. An `Error` when there is no driver to draw with.
    Bitmap Capture();
    void Screenshot(const std::string& file) { Capture().WritePng(file); }

    /// Paints the scene and has the driver finish the frame, as a window does each frame, reading back one pixel only.
    void Present();

    /// For painting lists of one's own. Both last until the window size changes.
    Painter& GetPainter();
    SDL_Renderer& GetRenderer();

private:
    void FitScreen();
    void Open(Int2 size);
    void Close();

    bool m_HasVideo = false;
    Int2 m_Size{0};
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::optional<Painter> m_Painter;
};

} // namespace Engine
