#pragma once

#include "engine/core/Math.h"
#include "player/records/ISave.h"
#include "player/records/TimeStamp.h"

/// The hours count from the last claim, whether or not the game ran meanwhile.
struct OfflineRewardSave : ISave {
    /// Stamps now if there is no time yet.
    Engine::DateTime LastOfflineDateTime() { return LastOfflineTime.Read(); }
    void SetOfflineTime() { LastOfflineTime = TimeStamp::Now(); }

    /// In whole hours.
    int GetTotalOffline() { return Engine::Truncate(LastOfflineTime.Elapsed().TotalHours()); }
    bool HasClaimableReward() { return GetTotalOffline() > 0; }

    /// Change the hours counted, by moving the stamp.
    void SubHours(int hours) { LastOfflineTime.Shift(Engine::TimeSpan::FromHours(hours)); }
    void AddHours(int hours) { LastOfflineTime.Shift(-Engine::TimeSpan::FromHours(hours)); }

    /// The last claim, or the first start.
    TimeStamp LastOfflineTime;
};
BOOST_DESCRIBE_STRUCT(OfflineRewardSave, (), (LastOfflineTime))
