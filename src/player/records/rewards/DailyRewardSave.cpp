#include "player/records/rewards/DailyRewardSave.h"

#include "framework/text/StringExtension.h"
#include "player/records/KeyedList.h"
#include "player/records/TimeStamp.h"

bool DailyRewardSave::IsNewDay() {
    if (!LastDayReceiveTime.empty() && TimeStamp::Elapsed(LastDayReceiveTime).Days() <= 0) {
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
    return StringExtension::ToBinaryUniversalDateTime(LastDayReceiveTime);
}

bool DailyRewardSave::CanReset() const {
    return std::ranges::all_of(Days, &DailyRewardDaySave::RewardTaken);
}

void DailyRewardSave::Reset() {
    for (DailyRewardDaySave& day : Days) {
        day = {.Id = day.Id};
    }
}

void DailyRewardSave::GoBackInTime(float days) {
    TimeStamp::Shift(LastDayReceiveTime, Engine::TimeSpan::FromDays(days));
}
