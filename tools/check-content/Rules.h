#pragma once

#include "check-content/Report.h"

namespace CheckContent {

void CheckMedia(Report& report);
void CheckTerms(Report& report);
void CheckTables(Report& report);
void CheckTemplates(Report& report);
void CheckScenes(Report& report);
void CheckViews(Report& report);
void CheckBattleScreen(Report& report);
void CheckBattlePopups(Report& report);
void CheckCards(Report& report);
void CheckCalendar(Report& report);
void CheckSaveDefaults(Report& report);

/// To add a rule set, write a file in rules/ and name its function here. What others build on comes first, so that the
/// first fault printed is the one to mend.
constexpr void (*RuleSets[])(Report&) = {
    CheckMedia,        CheckTerms,        CheckTables, CheckTemplates, CheckScenes,       CheckViews,
    CheckBattleScreen, CheckBattlePopups, CheckCards,  CheckCalendar,  CheckSaveDefaults,
};

} // namespace CheckContent
