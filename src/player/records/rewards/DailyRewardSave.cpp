/*
 * Runs the login calendar from one stamp and a list of days with two flags each. `IsNewDay` both
 * asks and stamps, so a caller has to act on its first true answer.
 */
#include "player/records/rewards/DailyRewardSave.h"

#include "framework/text/StringExtension.h"
#include "player/records/KeyedList.h"

bool DailyRewardSave::IsNewDay() {
    // Counts whole days: 23 hours give 0 and 24 give 1. A stamp in the future also answers false.
    if (!LastDayReceiveTime.IsEmpty() && LastDayReceiveTime.Elapsed().Days() <= 0) {
        return false;
    }
    LastDayReceiveTime = TimeStamp::Now();
    return true;
}

DailyRewardDaySave* DailyRewardSave::GetDay(int day) {
    return KeyedList::Find(Days, &DailyRewardDaySave::Id, day);
}

DailyRewardDaySave* DailyRewardSave::GetClaimableDay() {
    return KeyedList::Find(Days, &DailyRewardDaySave::RewardReady, false);
}

Engine::DateTime DailyRewardSave::LastDayReceiveDataTime() const {
    return StringExtension::ToBinaryUniversalDateTime(LastDayReceiveTime.Text());
}

bool DailyRewardSave::CanReset() const {
    // True for an empty list as well.
    return std::ranges::all_of(Days, &DailyRewardDaySave::RewardTaken);
}

void DailyRewardSave::Reset() {
    for (DailyRewardDaySave& day : Days) {
        // Clears both flags but leaves `LastDayReceiveTime`, so a reset does not hasten the next
        // day.
        day = {.Id = day.Id};
    }
}

void DailyRewardSave::GoBackInTime(float days) {
    LastDayReceiveTime.Shift(Engine::TimeSpan::FromDays(days));
}
