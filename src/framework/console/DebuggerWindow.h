#pragma once

#include "engine/core/Lifetime.h"

#include <string_view>

namespace Engine {
struct GuiSkin;
} // namespace Engine

namespace Core {

/// A page of the console.
class IDebuggerWindow : public Engine::Tracked {
public:
    /// Once, when the console is first switched on in a scene.
    virtual void OnInit(const Engine::GuiSkin& skin) = 0;

    /// It has been chosen in its toolbar.
    virtual void OnEnter() = 0;

    /// Every frame in which it shows, with `Engine::Gui`.
    virtual void OnDraw() = 0;

    /// Another has been chosen.
    virtual void OnExit() = 0;

    /// The scene ends.
    virtual void OnClose() = 0;
};

/// For a window that needs only some of the operations.
class DebuggerWindowBase : public IDebuggerWindow {
public:
    void OnInit(const Engine::GuiSkin&) override {}
    void OnEnter() override {}
    void OnDraw() override {}
    void OnExit() override {}
    void OnClose() override {}

protected:
    DebuggerWindowBase() = default;
};

/// A window's place in the console's toolbar.
struct DebuggerWindowAttribute {
    std::string_view Title;

    /// It goes before the first window so far that has a greater one. With 0 it goes to the end.
    int Priority = 0;
};

} // namespace Core
