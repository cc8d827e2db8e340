#pragma once

#include "ui/ScreenTest.h"

/// The first chapter's battle before its first wave, with both tutorials complete, for opening one pop-up over it.
class PopupTest : public ScreenTest {
protected:
    PopupTest() {
        App::S()->Init();
        Player().Tutorial.lstComplete = {1, 2};
        Make(R"({"TutorialManager": {}})");
        Step();
        Engine::Scenes::Get().Load("Game");
        Wait(0.5f);
    }
};
