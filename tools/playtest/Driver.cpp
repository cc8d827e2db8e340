/*
 * Plays the game from outside by mixing pointer events with frames of fixed length. Time passes
 * only through Step, on which waiting, tapping and dragging are all built. A touch first goes
 * through RequireTouchable, then presses, steps, and lifts.
 */
#include "playtest/Driver.h"

#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"

namespace Playtest {
namespace {

using Engine::Pointer;
using Engine::Vec2;

constexpr int DragFrames = 12;

std::int64_t FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.51 seconds are 30.6 frames and become 31, while 0.008 seconds
    // become none.
    return std::llround(seconds * Driver::FramesPerSecond);
}

} // namespace

void Driver::Step(std::int64_t frames) {
    constexpr float FrameTime = 1.0f / FramesPerSecond;
    for (; frames > 0; --frames) {
        if (m_FrameTimes) {
            m_FrameTimes->Step(m_Runtime, FrameTime);
        } else {
            m_Runtime.Step(FrameTime);
        }
        // The frames are counted only while painting is on: with 3, the third and the sixth from
        // then on are painted.
        if (m_PaintEvery > 0 && ++m_Frames % m_PaintEvery == 0) {
            m_Window.Present();
        }
    }
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

void Driver::RunUntil(const std::function<bool()>& condition, double limitSeconds, std::string_view awaited) {
    // The condition is tested before the limit, so it still counts if it comes true on the last
    // frame: a limit of 1 second allows 60 steps and 61 tests.
    for (std::int64_t left = FramesIn(limitSeconds); !condition(); --left) {
        if (left == 0) {
            Engine::Fail("{} did not come within {} s", awaited, limitSeconds);
        }
        Step();
    }
}

void Driver::Tap(Vec2 position) {
    RequireTouchable(position);
    Pointer::Get().Down(position);
    // Without a frame between them, press and release would fall into the same one.
    Step();
    Pointer::Get().Up(position);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Drag(from, [to] { return to; });
}

void Driver::Drag(Vec2 from, const std::function<Vec2()>& to) {
    RequireTouchable(from);
    Pointer::Get().Down(from);
    Step();
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // The target is asked for anew in each frame, so a moving one is followed. The share goes
        // from 1/12 to 1, and the cast keeps it from being an integer division.
        Pointer::Get().Move(Engine::Lerp(from, to(), static_cast<float>(frame) / DragFrames));
        Step();
    }
    Pointer::Get().Up(to());
    Step();
}

void Driver::SetInBackground(bool inBackground) {
    if (inBackground != m_IsInBackground) {
        m_IsInBackground = inBackground;
        m_Runtime.SetPaused(inBackground);
    }
}

void Driver::RequireTouchable(Vec2 position) const {
    if (m_IsInBackground) {
        Engine::Fail("the game is in the background; resume it first");
    }
    const Vec2 size(Engine::Screen::Get().WindowSize());
    // Only the start of a touch is tested; a drag may end outside the window.
    if (!Engine::Rect{Vec2(0.0f), size}.Contains(position)) {
        Engine::Fail("{} {} lies outside the window of {} x {}", position.x, position.y, size.x, size.y);
    }
}

} // namespace Playtest
