#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/console/WindowTabs.h"
#include "framework/core/Module.h"

#include <optional>

namespace Core {

class LogWindow;

/// The developer's console: a small window with the frame rate, which opens into the windows of
/// `DebuggerWindowTypes`. It is off in every scene until `GameCore::Debugger().SetDebuggerEnable(true)`.
class DebuggerMgr final : public Module, public IUpdate, public IImGui {
public:
    /// Averages over a little more than a second of real time.
    class FPSCounter {
    public:
        FPSCounter();

        void OnUpdate();
        float FPS() const { return m_Fps; }

    private:
        double m_LastTime;
        int m_FpsCount = 0;
        float m_Fps = 0.0f;
    };

    void OnInit() override;
    void OnUpdate() override;
    void OnImGui() override;
    void OnClose() override;

    /// The setting "LogEnabled". It switches neither the console nor the log.
    bool LogEnable() const { return m_LogEnable; }

    /// Also switches the log's information and warnings, beyond this scene. Errors are logged either way.
    void SetDebuggerEnable(bool enable);

    /// Whether touches reach the game.
    static void SetUGuiEventSystem(bool active);

    float WindowScale() const { return m_WindowScale; }
    void SetWindowScale(float scale) { m_WindowScale = scale; }

    /// In the units of `Engine::Gui`. The window grows to fit its contents.
    const Engine::Rect& FullRect() const { return m_FullRect; }
    void SetFullRect(const Engine::Rect& rect) { m_FullRect = rect; }

private:
    void SetUp();
    void ShowFullWindow(bool show);
    void DrawDebuggerSmallWindow();
    void DrawDebuggerFullWindow();

    bool m_LogEnable = false;
    bool m_Enable = false;
    bool m_ShowFullWindow = false;
    float m_WindowScale = 1.0f;
    Engine::Rect m_FullRect;
    Engine::Rect m_DefaultSmallRect = Engine::Rect::FromSize({20.0f, 20.0f}, {120.0f, 60.0f});

    // None of these is there until the console is first switched on.
    const Engine::GuiSkin* m_ConsoleSkin = nullptr;
    std::optional<FPSCounter> m_FpsCounter;
    WindowTabs m_AllDebuggerWindows;
    Engine::Ref<LogWindow> m_LogWindow;
};

} // namespace Core
