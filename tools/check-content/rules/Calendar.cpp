#include "check-content/Rules.h"
#include "data/Database.h"
#include "engine/scene/Template.h"
#include "ui/menu/rewards/UIMain_DailyReward.h"

namespace CheckContent {
namespace {

void CheckCells() {
    const int days = Database::S()->DailyReward().Count();
    if (Engine::Template<UIMain_DailyReward>::Load("UI/UIMain_DailyReward")->CellCount() < days) {
        Engine::Log::Error(R"("dayItems" needs a cell for each of the table's {} days)", days);
    }
}

} // namespace

void CheckCalendar(Report& report) {
    // A fault in the tables or the templates would only be told twice.
    if (report.FaultCount() == 0) {
        report.Check("templates/UI/UIMain_DailyReward.json", CheckCells);
    }
}

} // namespace CheckContent
