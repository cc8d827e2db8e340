#pragma once

#include "check-content/Report.h"

namespace CheckContent {

void CheckSettings(Report& report);
void CheckUnits(Report& report);
void CheckAbilities(Report& report);
void CheckChapters(Report& report);
void CheckField(Report& report);
void CheckActors(Report& report);
void CheckTutorials(Report& report);
void CheckRewards(Report& report);
void CheckShop(Report& report);
void CheckQuests(Report& report);
void CheckSounds(Report& report);

/// The rules that the game relies on without asking. They run once every table has been read.
constexpr void (*TableFamilies[])(Report&) = {
    CheckSettings,  CheckUnits,   CheckAbilities, CheckChapters, CheckField,  CheckActors,
    CheckTutorials, CheckRewards, CheckShop,      CheckQuests,   CheckSounds,
};

} // namespace CheckContent
