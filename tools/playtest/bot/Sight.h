#pragma once

#include "playtest/Controls.h"
#include "playtest/Driver.h"

namespace Playtest {

/// The controls within reach at one moment. It is out of date after any press.
class Sight {
public:
    explicit Sight(Driver& game) : m_Game(game), m_Controls(ReachableControls()) {}

    const std::vector<Control>& Controls() const { return m_Controls; }
    bool Has(std::string_view call) const { return Find(call) != nullptr; }

    /// Those bound to the call, from the left.
    std::vector<Control> FromLeft(std::string_view call) const;

    /// Taps the first control bound to the call. False when there is none.
    bool Press(std::string_view call) const;
    void Press(const Control& control) const { m_Game.Tap(control.windowPixel); }

private:
    const Control* Find(std::string_view call) const;

    Driver& m_Game;
    std::vector<Control> m_Controls;
};

/// The views that are shown and the controls within reach, for a message that says where the bot is stuck.
std::string DescribeScreen();

} // namespace Playtest
