#pragma once

#include "engine/core/Facility.h"
#include "engine/render/Bitmap.h"

#include <optional>

namespace Engine {

/// The part of the window that shows the game. Screen positions are pixels from its bottom left, y-up; window
/// positions are pixels from the window's top left, y-down. Without a window it simply has the configured size.
class Screen : public Facility<Screen> {
public:
    /// Widths over heights that fill the window. Beyond them there are bars.
    static constexpr float NarrowestAspect = 540.0f / 1200.0f;
    static constexpr float WidestAspect = 720.0f / 960.0f;

    static constexpr int NeverSleep = -1;
    static constexpr int SystemSleepTimeout = -2;

    explicit Screen(Int2 windowSize = {540, 960}) { SetWindowSize(windowSize); }

    Vec2 Size() const { return Vec2(m_Size); }
    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }

    /// As of a phone that the game would fill in the same way: one of 1080 x 1920 pixels has 480.
    float DotsPerInch() const { return 480.0f * std::min(Size().x / 1080.0f, Size().y / 1920.0f); }

    /// A window has no notch and no navigation bar.
    Rect SafeArea() const { return {Vec2(0.0f), Size()}; }

    /// In real pixels, also on a high-density display.
    Int2 WindowSize() const { return m_WindowSize; }
    void SetWindowSize(Int2 size);

    /// Where the screen lies between the bars, in window positions.
    Rect GameArea() const { return Rect::FromSize(Vec2(m_Corner), Size()); }

    Vec2 FromWindow(Vec2 position) const;
    Vec2 ToWindow(Vec2 position) const;

    /// Of the display, in hertz.
    int RefreshRate() const { return m_RefreshRate; }
    void SetRefreshRate(int hertz) { m_RefreshRate = hertz; }

    /// The game's wish, which the window's loop follows. None means the display's rate.
    std::optional<int> TargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(std::optional<int> rate) { m_TargetFrameRate = rate; }

    /// With `NeverSleep` the window keeps the screen saver away.
    int SleepTimeout() const { return m_SleepTimeout; }
    void SetSleepTimeout(int timeout) { m_SleepTimeout = timeout; }

private:
    Int2 m_WindowSize{0};
    Int2 m_Corner{0};
    Int2 m_Size{0};
    int m_RefreshRate = 60;
    std::optional<int> m_TargetFrameRate;
    int m_SleepTimeout = SystemSleepTimeout;
};

} // namespace Engine
