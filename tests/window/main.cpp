/*
 * Runs a small scene on the desktop and writes a line to standard output for wheel, size, pause,
 * resume and quit events. The component is registered during set-up, under the scene "Window".
 */
#include "app/Desktop.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/schema/ClassRegistry.h"

#include <cstdio>

namespace {

/// Prints what the game hears from its window, for the script beside this file.
class WindowWitness final : public Engine::Component, public Engine::IWheelHandler {
public:
    static void Describe(Engine::Schema<WindowWitness>& schema) { schema.Operation("Say", &WindowWitness::Say); }

    void Say(std::string line) {
        std::puts(line.c_str());
        // Output to a pipe is buffered, so without the flush a reader would get the lines late.
        std::fflush(stdout);
    }

    void OnWheel(const Engine::PointerEvent&) override { Say("wheel"); }

private:
    void OnFrame() override {
        // Compared every frame. As m_Size starts at zero, the first real size is reported too, as
        // in "screen 1280x720".
        if (const Engine::Vec2 size = Engine::Screen::Get().Size(); size != m_Size) {
            m_Size = size;
            Say(fmt::format("screen {}x{}", size.x, size.y));
        }
    }

    void OnApplicationPause(bool paused) override { Say(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Say("quit"); }

    Engine::Vec2 m_Size{0.0f};
};

} // namespace

int main(int argc, char** argv) {
    return RunOnDesktop(argc, argv,
                        {
                            .startScene = "Window",
                            .overlays = {OVERLAY_FOLDER},
                            .setUp = [] { Engine::ClassRegistry::Get().Add<WindowWitness>(); },
                        });
}
