#pragma once

#include "playtest/Driver.h"
#include "playtest/Words.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

namespace Playtest {

using Json = nlohmann::ordered_json;

/// One command as it runs. The arguments are the words after its name, and as many as its usage allows.
struct Request {
    Driver& game;
    Words arguments;
    /// Holds "ok" already; add what the command has to tell.
    Json& answer;
};

struct Command {
    /// The name in lower case, then the arguments in capitals: "until scene NAME [SECONDS]". Those in brackets may be
    /// left out, and a last one that ends in "..." takes the rest of the line.
    std::string_view usage;

    /// Fails by throwing.
    void (*run)(const Request& request);
};

using CommandTable = std::vector<Command>;

/// Every command. To add some, write a file in commands/ and name its function here and in `AllCommands`.
CommandTable AllCommands();

CommandTable TimeCommands();
CommandTable ViewCommands();
CommandTable PointerCommands();
CommandTable TowerCommands();
CommandTable BotCommands();
CommandTable MonkeyCommands();
CommandTable SoakCommands();
CommandTable OutsideCommands();
CommandTable InspectionCommands();

/// Shows the loading view for the scene, as the game does, without running a frame.
void LoadScene(std::string_view scene);

/// The whole of a command of the form "until KIND NAME [SECONDS]".
void RunUntil(const Request& request, std::string_view kind, bool (*isThere)(std::string_view name));

} // namespace Playtest
