#pragma once

#include "playtest/Commands.h"

#include <iosfwd>
#include <string>

namespace Playtest {

/// Runs commands, one a line, and answers each with one flushed line of JSON.
class Interpreter {
public:
    Interpreter(Driver& game, CommandTable commands) : m_Game(game), m_Commands(std::move(commands)) {}

    /// Goes on after a failure, which it also prints to standard error under `scriptName` and the line's number.
    /// True when every command succeeded.
    bool Run(std::istream& script, std::string_view scriptName, std::ostream& answers);

private:
    Json Answer(const Words& line);
    const Command& Find(const Words& line) const;

    Driver& m_Game;
    CommandTable m_Commands;
};

} // namespace Playtest
