#pragma once

#include "framework/console/DebuggerWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace Core {

/// Windows under a toolbar, of which one shows at a time.
class WindowTabs {
public:
    using Windows = std::vector<std::unique_ptr<IDebuggerWindow>>;

    /// Takes the windows and initialises them. Each needs a title; further titles are plain buttons of the toolbar.
    void Open(Windows windows, std::vector<std::string> titles, const Engine::GuiSkin& skin);

    /// Draws the toolbar and the chosen window, at first the first one. When a plain button is pressed it answers true
    /// instead of drawing the window, and the choice stays.
    bool Draw();

    /// Closes the windows in their order, and drops them.
    void Close();

private:
    void Select(int index);
    IDebuggerWindow* CurrentWindow() const;

    Windows m_Windows;
    std::vector<std::string> m_Titles;
    /// -1 until the first draw.
    int m_SelectIndex = -1;
};

} // namespace Core
