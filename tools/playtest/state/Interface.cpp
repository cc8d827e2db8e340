/*
 * Describes what can be pressed and read on the screen, with each control's place in whole window
 * pixels. The overflowing texts have a function of their own, which can be called alone and also
 * completes the full description.
 */
#include "engine/ui/Survey.h"
#include "engine/ui/Text.h"
#include "playtest/Controls.h"
#include "playtest/State.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

Json ListControls() {
    Json controls = Json::array();
    // An argument is held as JSON text and parsed here, so that it appears as a value and not as a
    // quoted string. An empty one becomes null, since parsing an empty text would throw.
    for (const Control& control : ReachableControls()) {
        controls.push_back({
            {"call", control.call},
            {"argument", control.argument.empty() ? Json() : Json::parse(control.argument)},
            {"x", Engine::RoundToInt(control.windowPixel.x)},
            {"y", Engine::RoundToInt(control.windowPixel.y)},
        });
    }
    return controls;
}

// Walks all visible graphics; the cast drops those that are not texts before the test is asked.
Json ListTexts(bool (*isWanted)(const Engine::Text&)) {
    Json texts = Json::array();
    for (const Engine::Graphic* graphic : Engine::VisibleGraphics()) {
        if (const auto* text = dynamic_cast<const Engine::Text*>(graphic); text && isWanted(*text)) {
            texts.push_back(text->GetText());
        }
    }
    return texts;
}

} // namespace

void DescribeInterface(Json& state) {
    state["controls"] = ListControls();
    state["texts"] = ListTexts([](const Engine::Text& text) { return !text.GetText().empty(); });
    DescribeOverflowingTexts(state);
}

void DescribeOverflowingTexts(Json& state) {
    state["overflowing"] = ListTexts([](const Engine::Text& text) { return text.Overflows(); });
}

} // namespace Playtest
