#pragma once

#include "engine/Runtime.h"
#include "engine/render/OffscreenWindow.h"
#include "playtest/FrameTimes.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Playtest {

/// All that can be done to the running game from outside: time passes, a finger touches, the application pauses.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;

    explicit Driver(Engine::Runtime& runtime) : m_Runtime(runtime) {}

    /// From now on every frame also builds its draw list, and what the two cost goes to the file.
    void RecordFrameTimes(const std::string& file) { m_FrameTimes.emplace(file); }

    /// From now on every `frames`th frame is also painted, as a window paints every frame, so that the graphics
    /// driver holds what it holds in a played game.
    void PaintEvery(std::int64_t frames) { m_PaintEvery = frames; }

    void Step(std::int64_t frames = 1);
    void Wait(double seconds);

    /// Steps until the condition holds, which may be at once. Past the limit it is an `Error` that says what was
    /// `awaited`.
    void RunUntil(const std::function<bool()>& condition, double limitSeconds, std::string_view awaited);

    // In window pixels, by the same events as the mouse sends, over as many frames as a quick finger takes. An `Error`
    // for a touch that begins outside the window, or while the game is in the background.

    void Tap(Engine::Vec2 position);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);

    /// To a place that may move meanwhile.
    void Drag(Engine::Vec2 from, const std::function<Engine::Vec2()>& to);

    /// As minimising the window and bringing it back. Asking for what is so already changes nothing.
    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return m_IsInBackground; }

    void Screenshot(const std::string& file) { m_Window.Screenshot(file); }

private:
    void RequireTouchable(Engine::Vec2 position) const;

    Engine::Runtime& m_Runtime;
    Engine::OffscreenWindow m_Window;
    bool m_IsInBackground = false;
    std::optional<FrameTimes> m_FrameTimes;
    std::int64_t m_PaintEvery = 0;
    std::int64_t m_Frames = 0;
};

} // namespace Playtest
