#pragma once

#include "engine/render/Painter.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace Engine {

struct Sprite;

/// The game's window on the desktop: resizable, and drawn in real pixels also on a high-density display.
class Window {
public:
    /// Without a size it opens at 9:16, as large as fits the display. An `Error` when there is no display; a driver
    /// that shows nothing is used only when SDL_VIDEODRIVER asks for it.
    Window(const std::string& title, const Sprite* icon, std::optional<Int2> size);

    /// Tells the `Screen` the present size and refresh rate, and follows its wish about sleeping.
    void SyncWithScreen();

    /// Paints the scene as it stands and shows it.
    void Present();

    /// Minimised, or otherwise taken off the desktop.
    bool IsAway() const;

    /// From the coordinates of a mouse event to window pixels.
    Vec2 ToPixels(Int2 point) const;

    Painter& GetPainter() { return m_Painter; }

private:
    struct Video {
        Video();
        ~Video();
    };

    Int2 PixelSize() const;

    Video m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_Renderer;
    Painter m_Painter;
};

/// Shows `text` in the system's message box and waits until the player closes it, for a failure that would otherwise
/// reach only a terminal. False, at once, where there is no display to show it on. Nothing of the box outlives the
/// game, and SIGINT, SIGTERM or SIGHUP while it is up end both at once (see `RunDialogProcess`).
bool ShowErrorBox(const std::string& title, const std::string& text);

} // namespace Engine
