#pragma once

#include "framework/console/DebuggerWindow.h"
#include "framework/console/LogNode.h"

#include <array>
#include <deque>

namespace Core {

/// The latest lines of the log, with a filter for each level and the details of the selected line.
class LogWindow final : public DebuggerWindowBase {
public:
    static constexpr DebuggerWindowAttribute Attribute{"<b>Log</b>"};
    static constexpr std::size_t LogMaxLine = 100;

    void OnInit(const Engine::GuiSkin& skin) override;
    void OnDraw() override;
    void OnClose() override;

    void OnLogMessageReceived(const Engine::Log::Message& message);
    void RefreshLogCount();

    /// The colour of the worst line that is kept, be it filtered out or not.
    Engine::Color GetLogColor();

    void Clear();

private:
    struct Filter {
        std::string_view name;
        int count = 0;
        bool isOn = true;
    };

    Filter& FilterOf(Engine::Log::Level type) { return m_Filters.at(static_cast<std::size_t>(type)); }
    void DropOldest();

    void DrawControls();
    void DrawLines();
    void DrawSelection();

    /// The oldest first.
    std::deque<std::unique_ptr<LogNode>> m_LogNodes;
    const LogNode* m_SelectLogNode = nullptr;
    /// In the order of the levels. An exception is "Fatal".
    std::array<Filter, 4> m_Filters{{{"Info"}, {"Warning"}, {"Error"}, {"Fatal"}}};
    bool m_LockLogScroll = false;
    float m_LogScrollPosition = 0.0f;
    float m_StackScrollPosition = 0.0f;
};

} // namespace Core
