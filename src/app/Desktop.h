#pragma once

#include "app/GameSetup.h"

#include <string>
#include <vector>

/// What a test program may change about the game that it starts.
struct Launch {
    std::string startScene{FirstScene};

    /// Folders laid over the game's content; the first that has a file wins.
    std::vector<std::string> overlays;

    /// Runs after `SetUpGame`, as a rule to register further classes.
    void (*setUp)() = nullptr;
};

/// The whole program: reads the arguments, plays in a window until it is closed, and answers the exit status.
int RunOnDesktop(int argc, const char* const* argv, const Launch& launch = {});
