#pragma once

#include "player/records/ISave.h"
#include "player/records/TimeStamp.h"

#include <vector>

struct DailyRewardDaySave {
    void SetReady(bool ready) { RewardReady = ready; }
    void SetTaken(bool taken) { RewardTaken = taken; }

    int Id = 0;
    bool RewardReady = false;
    bool RewardTaken = false;
};
BOOST_DESCRIBE_STRUCT(DailyRewardDaySave, (), (Id, RewardReady, RewardTaken))

/// The login calendar. One more day becomes ready at each start that is 24 hours or more after the last.
struct DailyRewardSave : ISave {
    /// Stamps now whenever it answers true, so it does so once a day.
    bool IsNewDay();

    /// Null for an unknown day.
    DailyRewardDaySave* GetDay(int day);

    /// The next day to become ready; null when all are.
    DailyRewardDaySave* GetClaimableDay();

    Engine::DateTime LastDayReceiveDataTime() const;

    /// Whether every day is taken.
    bool CanReset() const;
    void Reset();

    /// The first puts the next day further off, and the second brings it nearer.
    void GoBackInTime(float days);
    void AddDayToResetDay(float days) { GoBackInTime(-days); }

    std::vector<DailyRewardDaySave> Days;

    /// When the last day became ready.
    TimeStamp LastDayReceiveTime;
};
BOOST_DESCRIBE_STRUCT(DailyRewardSave, (), (Days, LastDayReceiveTime))
