/*
 * Shows one of several windows under a toolbar built from the titles. `Open` initialises every
 * window but enters none; the first `Draw` selects window 0, and a later change of choice exits
 * the old window before it enters the new one.
 */
#include "framework/console/WindowTabs.h"

#include "engine/gui/Gui.h"

#include <utility>

namespace Core {
namespace {

constexpr float ToolbarHeight = 30.0f;

} // namespace

void WindowTabs::Open(Windows windows, std::vector<std::string> titles, const Engine::GuiSkin& skin) {
    if (titles.size() < windows.size()) {
        Engine::Fail("{} console windows have only {} titles", windows.size(), titles.size());
    }
    Close();
    m_Windows = std::move(windows);
    m_Titles = std::move(titles);
    for (const auto& window : m_Windows) {
        window->OnInit(skin);
    }
}

bool WindowTabs::Draw() {
    if (m_Titles.empty()) {
        return false;
    }
    int choice = Engine::Gui::Get().Toolbar(m_SelectIndex, m_Titles, {.height = ToolbarHeight});
    if (!CurrentWindow() && !m_Windows.empty()) {
        choice = 0;
    }
    // With 3 windows and 4 titles, choice 3 is a plain button, and `m_SelectIndex` keeps the
    // window shown before.
    if (choice >= std::ssize(m_Windows)) {
        return true;
    }
    if (choice != m_SelectIndex) {
        Select(choice);
    }
    if (IDebuggerWindow* window = CurrentWindow()) {
        window->OnDraw();
    }
    return false;
}

void WindowTabs::Close() {
    m_SelectIndex = -1;
    m_Titles.clear();
    // The member is emptied before the first `OnClose`, so a window that calls back in finds no
    // windows here.
    for (const auto& window : std::exchange(m_Windows, {})) {
        window->OnClose();
    }
}

void WindowTabs::Select(int index) {
    if (IDebuggerWindow* previous = CurrentWindow()) {
        previous->OnExit();
    }
    m_SelectIndex = index;
    CurrentWindow()->OnEnter();
}

IDebuggerWindow* WindowTabs::CurrentWindow() const {
    return m_SelectIndex >= 0 ? m_Windows[m_SelectIndex].get() : nullptr;
}

} // namespace Core
