#pragma once

#include "engine/input/Pointer.h"
#include "engine/services/local/LocalAdvertising.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/Survey.h"
#include "engine/ui/Text.h"
#include "framework/views/UIMgr.h"
#include "services/App.h"
#include "support/PlayerTest.h"

/// Reads the screen and taps its buttons as a player would. It opens no scene of its own.
class ScreenTest : public PlayerTest {
protected:
    using Names = std::vector<std::string>;

    template <class View>
    static bool IsOpen() {
        return GameCore::UI().GetActiveView<View>() != nullptr;
    }

    /// The objects whose buttons a finger can reach. One named "Button" goes by its parent's name.
    static Names Controls() {
        Names names;
        for (const Engine::ReachableButton& control : Engine::ReachableButtons()) {
            const Engine::Object& object = control.button->GetObject();
            names.push_back(object.Name() == "Button" ? object.Parent()->Name() : object.Name());
        }
        return names;
    }

    void Tap(std::string_view control) {
        const Names names = Controls();
        const auto found = std::ranges::find(names, control);
        ASSERT_NE(found, names.end()) << control << " is not among " << testing::PrintToString(names);
        TapAt(Engine::ReachableButtons()[found - names.begin()].windowPixel);
    }

    void TapAt(Engine::Vec2 pixel) {
        Engine::Pointer::Get().Down(pixel);
        Step();
        Engine::Pointer::Get().Up(pixel);
        Step();
    }

    /// Taps a button that asks for an advertisement, and waits for the outcome.
    void TapForAd(std::string_view control, Engine::AdOutcome outcome) {
        Engine::LocalAdvertising::Current().SetOutcome(outcome);
        Tap(control);
        Wait(outcome == Engine::AdOutcome::Unavailable ? 0.3f : Engine::LocalAdvertising::CardSeconds + 0.5f);
    }

    /// Those on show, each of which must fit its widget.
    static Names Texts() {
        Names texts;
        for (const Engine::Graphic* graphic : Engine::VisibleGraphics()) {
            if (const auto* text = dynamic_cast<const Engine::Text*>(graphic)) {
                texts.push_back(text->GetText());
                EXPECT_FALSE(text->Overflows()) << texts.back();
            }
        }
        return texts;
    }
};
