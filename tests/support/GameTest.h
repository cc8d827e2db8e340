#pragma once

#include "app/GameSetup.h"
#include "support/EngineTest.h"

/// A running engine that knows the game's classes and services, with no scene open.
class GameTest : public EngineTest {
protected:
    GameTest() { SetUpGame(); }

    void Restart() override {
        EngineTest::Restart();
        SetUpGame();
    }
};
