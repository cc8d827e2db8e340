#pragma once

#include "framework/console/WindowTabs.h"

namespace Core {

/// A console window with a toolbar of windows of its own. A derived class names them in its `OnInit`.
class ToolbarDebuggerWindow : public DebuggerWindowBase {
public:
    /// Initialises them. One title for each.
    void SetChildWindows(WindowTabs::Windows childWindows, std::vector<std::string> windowsTitle,
                         const Engine::GuiSkin& skin) {
        m_ChildWindows.Open(std::move(childWindows), std::move(windowsTitle), skin);
    }

    void OnDraw() override { m_ChildWindows.Draw(); }
    void OnClose() override { m_ChildWindows.Close(); }

protected:
    ToolbarDebuggerWindow() = default;

private:
    WindowTabs m_ChildWindows;
};

} // namespace Core
