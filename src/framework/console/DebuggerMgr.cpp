/*
 * Draws the console as one of two windows, small or full, and swaps them through ShowFullWindow,
 * which also keeps the pointer off while the full one is open. The first SetDebuggerEnable(true)
 * runs SetUp, and later calls reuse what it made. Updating and drawing depend on m_Enable, which
 * is set only after SetUp has finished, so they can use the frame counter and the skin unchecked.
 * A press that swaps the windows shows at the next OnImGui.
 */
#include "framework/console/DebuggerMgr.h"

#include "data/entities/SettingEntities.h"
#include "data/settings/ConfigKey.h"
#include "data/settings/ValueAccessor.h"
#include "engine/assets/Assets.h"
#include "engine/gui/Gui.h"
#include "engine/input/Pointer.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "framework/console/DebuggerWindowTypes.h"
#include "framework/console/LogWindow.h"

using Engine::Gui;

namespace Core {
namespace {

constexpr int WindowId = 0;
constexpr Engine::GuiSize FpsButtonSize{100.0f, 40.0f};

/// Gives the GUI back as it found it, also when a window throws.
class KeptGuiState {
public:
    explicit KeptGuiState(Gui& gui) : m_Gui(gui) {}
    KeptGuiState(const KeptGuiState&) = delete;
    KeptGuiState& operator=(const KeptGuiState&) = delete;

    ~KeptGuiState() {
        m_Gui.SetSkin(m_Skin);
        m_Gui.SetScale(m_Scale);
        m_Gui.SetContentColor(m_ContentColor);
    }

private:
    // Must stay the first member: the initializers below read the GUI through it, and members are
    // initialized in the order of their declaration.
    Gui& m_Gui;
    const Engine::GuiSkin* m_Skin = m_Gui.Skin();
    float m_Scale = m_Gui.Scale();
    Engine::Color m_ContentColor = m_Gui.ContentColor();
};

} // namespace

DebuggerMgr::FPSCounter::FPSCounter() : m_LastTime(Engine::Time::Uptime()) {}

void DebuggerMgr::FPSCounter::OnUpdate() {
    ++m_FpsCount;
    const double elapsed = Engine::Time::Uptime() - m_LastTime;
    // Waiting for more than a second also keeps the divisor away from zero. With 50 frames counted
    // in 1.25 seconds the rate is 40; until the first interval is over it stays 0.
    if (elapsed > 1.0) {
        m_Fps = static_cast<float>(m_FpsCount / elapsed);
        m_FpsCount = 0;
        m_LastTime = Engine::Time::Uptime();
    }
}

void DebuggerMgr::OnInit() {
    const DB_General* setting = DB_General::FindSetting(ConfigKey::LogEnabled);
    try {
        // A missing row counts as off. A value that cannot be read fails with the table and the
        // key in the message.
        m_LogEnable = setting && BoolAccessor::Get(setting->Value());
    } catch (const Engine::Error& error) {
        Engine::Fail(R"(tables/General.json: the Value of "{}": {})", ConfigKey::LogEnabled, error.what());
    }
}

void DebuggerMgr::OnUpdate() {
    if (m_Enable) {
        m_FpsCounter->OnUpdate();
    }
}

void DebuggerMgr::OnImGui() {
    if (!m_Enable) {
        return;
    }
    Gui& gui = Gui::Get();
    const KeptGuiState kept(gui);
    gui.SetSkin(m_ConsoleSkin);
    gui.SetScale(m_WindowScale);
    if (m_ShowFullWindow) {
        // The returned rectangle is kept, so that the window is where it was left when the next
        // frame draws it.
        m_FullRect =
            gui.Window(WindowId, m_FullRect, "<b>GAME FRAMEWORK DEBUGGER</b>", [this] { DrawDebuggerFullWindow(); });
    } else {
        m_DefaultSmallRect =
            gui.Window(WindowId, m_DefaultSmallRect, "<b>DEBUGGER</b>", [this] { DrawDebuggerSmallWindow(); });
    }
}

void DebuggerMgr::OnClose() {
    // The pointer outlasts the scene, and the next one's console would not give it back.
    ShowFullWindow(false);
    m_AllDebuggerWindows.Close();
}

void DebuggerMgr::SetDebuggerEnable(bool enable) {
    // The skin doubles as the mark that SetUp has run.
    if (enable && !m_ConsoleSkin) {
        SetUp();
    }
    // The pointer has to come back here: once the console is off it is not drawn, and its Close
    // button is out of reach.
    if (!enable) {
        ShowFullWindow(false);
    }
    Engine::Log::SetEnabled(enable);
    m_Enable = enable;
}

void DebuggerMgr::SetUGuiEventSystem(bool active) {
    Engine::Pointer::Get().SetEnabled(active);
}

void DebuggerMgr::SetUp() {
    m_ConsoleSkin = &Engine::Assets::Get().Load<Engine::GuiSkin>("Console/ConsoleSkin");
    m_FpsCounter.emplace();

    WindowTabs::Windows windows;
    std::vector<std::string> titles;
    for (const DebuggerWindowTypes::Type& type : DebuggerWindowTypes::Get().All()) {
        windows.push_back(type.create());
        titles.emplace_back(type.attribute.Title);
        // The plain pointer stays good when the vector is moved below, since that hands over the
        // owning pointers and leaves the windows in place.
        if (auto* logWindow = dynamic_cast<LogWindow*>(windows.back().get())) {
            m_LogWindow = logWindow;
        }
    }
    // Makes the titles one longer than the windows; this last one has no window behind it.
    titles.emplace_back("<b>Close</b>");
    m_AllDebuggerWindows.Open(std::move(windows), std::move(titles), *m_ConsoleSkin);
}

void DebuggerMgr::ShowFullWindow(bool show) {
    // Acts only on a change. Closing a window that is already closed must not switch the pointer
    // on again after someone has switched it off through SetUGuiEventSystem.
    if (std::exchange(m_ShowFullWindow, show) != show) {
        SetUGuiEventSystem(!show);
    }
}

void DebuggerMgr::DrawDebuggerSmallWindow() {
    Gui& gui = Gui::Get();
    gui.DragWindow(Gui::TitleBar);
    if (m_LogWindow) {
        // Tints the frame rate with the log's colour; the KeptGuiState in OnImGui puts the old
        // colour back.
        gui.SetContentColor(m_LogWindow->GetLogColor());
    }
    if (gui.Button(Engine::ToText(m_FpsCounter->FPS(), "F2"), FpsButtonSize)) {
        ShowFullWindow(true);
    }
}

void DebuggerMgr::DrawDebuggerFullWindow() {
    Gui::Get().DragWindow(Gui::TitleBar);
    const bool isClosePressed = m_AllDebuggerWindows.Draw();
    if (isClosePressed) {
        ShowFullWindow(false);
    }
}

} // namespace Core
