#pragma once

#include "player/records/ISave.h"
#include "player/records/TimeStamp.h"

/// The state of the prompt for a store review.
struct RateSave : ISave {
    void SetRateTime() { RateTime = TimeStamp::Now(); }

    /// Stamps now if there is no time yet.
    Engine::DateTime GetRateTime() { return RateTime.Read(); }

    /// Never ask again.
    bool Rated = false;

    /// Asked lately. The first load a day or more after `RateTime` clears it.
    bool Later = false;

    /// The last prompt, or else the first start.
    TimeStamp RateTime;
};
BOOST_DESCRIBE_STRUCT(RateSave, (), (Rated, Later, RateTime))
