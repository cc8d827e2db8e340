/*
 * Opens the desktop window with its renderer and keeps Screen in step with it: size and refresh
 * rate go in, the wish about sleeping comes out. Video, window, renderer and painter are built in
 * that order and torn down in reverse, as each needs the ones before it. The window stays hidden
 * until its icon is set. Error boxes need no Window and run through RunDialogProcess.
 */
#include "engine/platform/Window.h"

#include "engine/platform/DialogProcess.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr Int2 Proportions{9, 16};
constexpr Int2 SmallestSize = Proportions * 20;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and makes Wayland complain on the way there.
void OfferOnlyRealDisplays() {
    // SDL tries the names in this order, so X11 goes before Wayland where both are offered, and
    // kmsdrm comes last.
    std::string drivers = IsSet("DISPLAY") ? "x11," : "";
    drivers += IsSet("WAYLAND_DISPLAY") ? "wayland," : "";
    drivers += "kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
}

Int2 LargestFittingSize() {
    // These values stand if SDL cannot tell the display's bounds.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The frame's real thickness is known only once the window is open.
    constexpr Int2 frame{16, 56};
    // Whole multiples keep the proportions exact. For 1920 x 1080 they are 1904 / 9 = 211 and 1024
    // / 16 = 64; the smaller gives 576 x 1024. The result never falls below 20 multiples, which is
    // 180 x 320.
    const Int2 multiples = (Int2(desktop.w, desktop.h) - frame) / Proportions;
    return Proportions * std::max(std::min(multiples.x, multiples.y), SmallestSize.x / Proportions.x);
}

SDL_Window* OpenWindow(const std::string& title, Int2 size) {
    constexpr Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) {
        Fail("cannot open a window: {}", SDL_GetError());
    }
    // A window that was asked to be smaller than the smallest size keeps its own size as the
    // minimum, or SDL would enlarge it.
    SDL_SetWindowMinimumSize(window, std::min(SmallestSize.x, size.x), std::min(SmallestSize.y, size.y));
    return window;
}

SDL_Renderer* OpenRenderer(SDL_Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Fail("cannot draw in the window: {}", SDL_GetError());
    }
    return renderer;
}

// Cuts the icon out of its texture page without copying: the surface starts at the icon's first
// pixel and advances by a whole page row. The page must therefore outlive the surface.
void SetIcon(SDL_Window& window, const Sprite& icon) {
    Bitmap page = Bitmap::ReadImage(*icon.texture->File());
    // The added half makes the truncation round to nearest, so that 63.9999 becomes 64 and not 63.
    const Int2 corner(icon.uv.min * Vec2(page.size) + 0.5f);
    const Int2 size(icon.uv.Size() * Vec2(page.size) + 0.5f);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(&page.pixels.at(corner.y * page.size.x + corner.x), size.x, size.y, 32,
                                           page.size.x * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(&window, surface);
    SDL_FreeSurface(surface);
}

} // namespace

Window::Video::Video() {
    // The override hint would beat the environment variable, so it is set only when the player has
    // chosen no driver.
    const bool isDriverChosen = IsSet("SDL_VIDEODRIVER");
    if (!isDriverChosen) {
        OfferOnlyRealDisplays();
    }
    // The click that brings the window to the front also reaches the game as a button press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A windowed game has no business switching off the desktop's effects.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("there is no display to open a window on ({})",
             isDriverChosen ? SDL_GetError() : "neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
    // On a desktop SDL 2 starts text input together with video.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, const Sprite* icon, std::optional<Int2> size)
    : m_Window(OpenWindow(title, size.value_or(LargestFittingSize())), &SDL_DestroyWindow),
      m_Renderer(OpenRenderer(*m_Window), &SDL_DestroyRenderer),
      m_Painter(*m_Renderer) {
    // SetIcon reads the pixels from the texture's file, so a texture without one leaves the
    // default icon.
    if (icon && icon->texture->File()) {
        SetIcon(*m_Window, *icon);
    }
    SDL_ShowWindow(m_Window.get());
    SyncWithScreen();
}

void Window::SyncWithScreen() {
    Screen& screen = Screen::Get();
    screen.SetWindowSize(PixelSize());

    SDL_DisplayMode mode;
    // SDL reports 0 for a rate that it does not know, and Screen then keeps the rate it had.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Window.get()), &mode) == 0 && mode.refresh_rate > 0) {
        screen.SetRefreshRate(mode.refresh_rate);
    }

    // Both do nothing when it is so already.
    if (screen.SleepTimeout() == Screen::NeverSleep && !IsAway()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Window::Present() {
    m_Painter.PaintFrame();
    SDL_RenderPresent(m_Renderer.get());
}

bool Window::IsAway() const {
    return (SDL_GetWindowFlags(m_Window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Vec2 Window::ToPixels(Int2 point) const {
    Int2 points{1};
    SDL_GetWindowSize(m_Window.get(), &points.x, &points.y);
    // Mouse events come in window points. Where 576 points span 1152 pixels, x = 100 becomes 200.
    return Vec2(point) * Vec2(PixelSize()) / Vec2(points);
}

Int2 Window::PixelSize() const {
    Int2 size{1};
    SDL_GetRendererOutputSize(m_Renderer.get(), &size.x, &size.y);
    return size;
}

bool ShowErrorBox(const std::string& title, const std::string& text) {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        return false;
    }
    // Shown in place, SDL's box outlives a game that is stopped, or keeps it from stopping, and holds its files.
    return RunDialogProcess(
        [&] { return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0; });
}

} // namespace Engine
