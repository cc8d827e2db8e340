/*
 * Copies the commands of each family into one table, in the order of the list; a family that is
 * not listed here is unknown to whoever uses that table.
 */
#include "playtest/Commands.h"

namespace Playtest {

CommandTable AllCommands() {
    CommandTable all;
    for (const CommandTable& family : {
             TimeCommands(),
             ViewCommands(),
             PointerCommands(),
             TowerCommands(),
             BotCommands(),
             MonkeyCommands(),
             SoakCommands(),
             OutsideCommands(),
             InspectionCommands(),
         }) {
        all.insert(all.end(), family.begin(), family.end());
    }
    return all;
}

} // namespace Playtest
