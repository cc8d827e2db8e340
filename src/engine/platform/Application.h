#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Signal.h"

#include <span>
#include <string>
#include <string_view>

namespace Engine {

class Component;

/// The application's standing with the system: paused, focused, about to quit. It is there also without a window.
class Application : public Facility<Application> {
public:
    /// Pausing nests: the game goes on when every `true` has had its `false`.
    /// The components hear of a change between frames. A `false` too many is an `Error`.
    void SetPaused(bool paused);

    /// As the components last heard. A paused application runs no game frames.
    bool IsPaused() const { return m_IsPaused; }

    /// Pauses the game for something that lies over it, as an advertisement does, until `Uncover` or the end of the
    /// delegate's target. A touch under way is cancelled. The present frame finishes first, so the cover's objects
    /// start and are laid out. From then on a frame is `onFrame` with its real seconds, then pointer input; the cover
    /// must lie on top and swallow every touch.
    void Cover(Delegate<void(float)> onFrame);
    void Uncover() { m_Cover = nullptr; }

    /// Paused by a cover alone: the window must go on stepping, drawing and feeding the pointer.
    bool IsCovered() const { return m_Cover && m_PauseDepth == 0; }

    /// After the components have heard.
    Signal<bool>& OnPaused() { return m_OnPaused; }

    /// Whether the window takes the input. A paused application never has the focus.
    void SetFocused(bool focused) { m_WindowHasFocus = focused; }
    bool IsFocused() const { return m_IsFocused; }

    /// Ends the game after this frame, as closing its window would.
    void RequestQuit() { m_IsQuitRequested = true; }
    bool IsQuitRequested() const { return m_IsQuitRequested; }

    /// For a fault that the game cannot run on with: logs the reason as an error and asks to quit. No further frame
    /// runs, and the program ends with a failure.
    void Abort(std::string_view reason);
    bool HasAborted() const { return m_HasAborted; }

    /// The line that the first `Abort` logged, as printed.
    const std::string& AbortLine() const { return m_AbortLine; }

    /// For the `Runtime`, between frames: tells the components what has changed.
    void DeliverChanges();
    void StepCover(float realSeconds) const;

private:
    void DeliverFocus(bool focused, std::span<Component* const> listeners);

    Signal<bool> m_OnPaused;
    Delegate<void(float)> m_Cover;
    int m_PauseDepth = 0;
    bool m_IsPaused = false;
    bool m_IsFocused = true;
    bool m_WindowHasFocus = true;
    bool m_IsQuitRequested = false;
    bool m_HasAborted = false;
    std::string m_AbortLine;
};

} // namespace Engine
