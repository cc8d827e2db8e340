/*
 * Reports changes on the screen as lines on standard output. Each frame collects the visible texts
 * and the reachable buttons as sets of lines, and `PrintNews` prints how a set differs from the
 * one printed last. Texts are compared every frame, buttons only once they have rested.
 */
#include "support/Onlooker.h"

#include "engine/input/Pointer.h"
#include "engine/scene/schema/ClassRegistry.h"
#include "engine/ui/Survey.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <set>

namespace {

using Lines = std::set<std::string>;

class Onlooker final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Onlooker>&) {}

private:
    /// A button has come to rest when none has moved for this long, and no finger is holding them.
    static constexpr int RestingFrames = 10;

    void OnFrame() override {
        PrintNews(Texts(), m_PrintedTexts);

        const Lines buttons = Buttons();
        // `exchange` stores this frame's buttons and hands back the last frame's for the
        // comparison.
        const bool isStill = std::exchange(m_LastButtons, buttons) == buttons && !Engine::Pointer::Get().IsDragging();
        m_StillFrames = isStill ? m_StillFrames + 1 : 0;
        // Equality makes this happen once per rest: the count passes 10 and goes on rising until a
        // move or a drag sets it to 0.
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
            // The position is part of the line, so a button that rests elsewhere is printed anew
            // and its old line is withdrawn.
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
        for (const std::string& line : printed) {
            if (!lines.contains(line)) {
                std::printf("no-%s\n", line.c_str());
            }
        }
        // Output to a pipe is buffered in blocks, so without this a reader would get the lines
        // late.
        std::fflush(stdout);
        printed = lines;
    }

    Lines m_PrintedTexts;
    Lines m_PrintedButtons;
    Lines m_LastButtons;
    int m_StillFrames = 0;
};

} // namespace

void AddOnlooker() {
    Engine::ClassRegistry::Get().Add<Onlooker>();
    Engine::Object& object = Engine::Object::Create("Onlooker");
    // Otherwise the object would end with the scene it was made in.
    object.KeepAcrossScenes();
    object.AddComponent<Onlooker>();
}
