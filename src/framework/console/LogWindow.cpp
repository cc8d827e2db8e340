/*
 * Keeps the latest log messages as pooled nodes and draws them as toggles, with the details of the
 * selected one below. Messages arrive through the log's signal from `OnInit` to `OnClose`, drawn
 * or not. A draw recounts the levels before the filter captions need them. The selection is a bare
 * pointer to a kept node, so nodes leave only through `DropOldest`, which clears it first.
 */
#include "framework/console/LogWindow.h"

#include "engine/gui/Gui.h"
#include "engine/platform/Clipboard.h"

using Engine::Gui;
using Engine::Log::Level;

namespace Core {
namespace {

constexpr Engine::GuiSize ClearButtonSize{.width = 100.0f};
constexpr Engine::GuiSize ToggleSize{.width = 90.0f};
constexpr Engine::GuiSize StackViewSize{.height = 100.0f};
constexpr Engine::GuiSize CopyButtonSize{60.0f, 30.0f};

} // namespace

void LogWindow::OnInit(const Engine::GuiSkin&) {
    Engine::Log::OnMessage().Add({this, &LogWindow::OnLogMessageReceived});
}

void LogWindow::OnClose() {
    m_SelectLogNode = nullptr;
    Engine::Log::OnMessage().Remove({this, &LogWindow::OnLogMessageReceived});
}

void LogWindow::OnLogMessageReceived(const Engine::Log::Message& message) {
    m_LogNodes.push_back(LogNodePool::Get(message));
    // One drop is enough, as lines come singly: the 101st pushes out the first.
    if (m_LogNodes.size() > LogMaxLine) {
        DropOldest();
    }
}

void LogWindow::RefreshLogCount() {
    for (Filter& filter : m_Filters) {
        filter.count = 0;
    }
    for (const auto& node : m_LogNodes) {
        // `FilterOf` takes the level's number as an index and throws beyond the four filters, so a
        // further level needs a filter too.
        ++FilterOf(node->LogType).count;
    }
}

Engine::Color LogWindow::GetLogColor() {
    RefreshLogCount();
    // Worst first, so the first count above 0 decides: 40 infos, 2 warnings and 1 error give the
    // error's colour.
    for (const Level type : {Level::Exception, Level::Error, Level::Warning}) {
        if (FilterOf(type).count > 0) {
            return LogNode::ColorOf(type);
        }
    }
    return LogNode::ColorOf(Level::Info);
}

void LogWindow::Clear() {
    while (!m_LogNodes.empty()) {
        DropOldest();
    }
}

void LogWindow::DropOldest() {
    // The node comes back as another line, which must not be born selected.
    if (m_SelectLogNode == m_LogNodes.front().get()) {
        m_SelectLogNode = nullptr;
    }
    // The move leaves an empty pointer at the front, so the selection has to be compared before
    // it.
    LogNodePool::Release(std::move(m_LogNodes.front()));
    m_LogNodes.pop_front();
}

void LogWindow::OnDraw() {
    Gui& gui = Gui::Get();
    RefreshLogCount();
    gui.Row([this] { DrawControls(); });
    if (m_LockLogScroll) {
        m_LogScrollPosition = std::numeric_limits<float>::max();
    }
    m_LogScrollPosition = gui.ScrollView(m_LogScrollPosition, {}, [this] { DrawLines(); });

    // A new selection rewinds this view, so the lines come first.
    m_StackScrollPosition = gui.ScrollView(m_StackScrollPosition, StackViewSize, [this] { DrawSelection(); });
}

void LogWindow::DrawControls() {
    Gui& gui = Gui::Get();
    if (gui.Button("Clear All", ClearButtonSize)) {
        Clear();
    }
    m_LockLogScroll = gui.Toggle(m_LockLogScroll, "Lock Scroll", ToggleSize);
    gui.FlexibleSpace();
    for (Filter& filter : m_Filters) {
        filter.isOn = gui.Toggle(filter.isOn, fmt::format("{} ({})", filter.name, filter.count), ToggleSize);
    }
}

void LogWindow::DrawLines() {
    bool isAnyOn = false;
    // By index, since laying out a line may itself log one.
    for (std::size_t index = 0; index < m_LogNodes.size(); ++index) {
        const LogNode* node = m_LogNodes[index].get();
        if (FilterOf(node->LogType).isOn && Gui::Get().Toggle(node == m_SelectLogNode, node->ToString())) {
            isAnyOn = true;
            if (std::exchange(m_SelectLogNode, node) != node) {
                m_StackScrollPosition = 0.0f;
            }
        }
    }
    // Reached when the selected line is clicked off, filtered out or dropped.
    if (!isAnyOn) {
        m_SelectLogNode = nullptr;
    }
}

void LogWindow::DrawSelection() {
    if (!m_SelectLogNode) {
        return;
    }
    Gui& gui = Gui::Get();
    const LogNode& node = *m_SelectLogNode;
    gui.Row([&] {
        gui.Label(node.Headline());
        if (gui.Button("COPY", CopyButtonSize)) {
            // The bare message instead of `Headline`, which would bring its tags along.
            Engine::Clipboard::Get().SetText(fmt::format("{}\n\n{}", node.LogMessage, node.StackTrack));
        }
    });
    gui.Label(node.StackTrack);
}

} // namespace Core
