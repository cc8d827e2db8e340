#include "app/Desktop.h"
#include "engine/input/Pointer.h"
#include "engine/scene/schema/ClassRegistry.h"
#include "engine/ui/Survey.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <set>

namespace {

using Lines = std::set<std::string>;

/// Prints each text as it comes into sight and each button where it comes to rest, for the script beside this file.
class Onlooker final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Onlooker>&) {}

private:
    /// A button has come to rest when none has moved for this long, and no finger is holding them.
    static constexpr int RestingFrames = 10;

    void OnFrame() override {
        PrintNews(Texts(), m_PrintedTexts);

        const Lines buttons = Buttons();
        const bool isStill = std::exchange(m_LastButtons, buttons) == buttons && !Engine::Pointer::Get().IsDragging();
        m_StillFrames = isStill ? m_StillFrames + 1 : 0;
        if (m_StillFrames == RestingFrames) {
            PrintNews(buttons, m_PrintedButtons);
        }
    }

    static Lines Texts() {
        Lines lines;
        for (const Engine::Graphic* graphic : Engine::VisibleGraphics()) {
            if (const auto* text = dynamic_cast<const Engine::Text*>(graphic)) {
                lines.insert(fmt::format("text {} {}", text->GetObject().Path(), text->GetText()));
            }
        }
        return lines;
    }

    static Lines Buttons() {
        Lines lines;
        for (const auto& [button, pixel] : Engine::ReachableButtons()) {
            lines.insert(fmt::format("button {} {} {}", button->GetObject().Path(), pixel.x, pixel.y));
        }
        return lines;
    }

    static void PrintNews(const Lines& lines, Lines& printed) {
        for (const std::string& line : lines) {
            if (!printed.contains(line)) {
                std::puts(line.c_str());
            }
        }
        std::fflush(stdout);
        printed = lines;
    }

    Lines m_PrintedTexts;
    Lines m_PrintedButtons;
    Lines m_LastButtons;
    int m_StillFrames = 0;
};

void AddOnlooker() {
    Engine::ClassRegistry::Get().Add<Onlooker>();
    Engine::Object& object = Engine::Object::Create("Onlooker");
    object.KeepAcrossScenes();
    object.AddComponent<Onlooker>();
}

} // namespace

int main(int argc, char** argv) {
    return RunOnDesktop(argc, argv, {.startScene = "Showcase", .overlays = {OVERLAY_FOLDER}, .setUp = AddOnlooker});
}
