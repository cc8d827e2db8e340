#pragma once

#include "player/records/ISave.h"
#include "player/records/TimeStamp.h"

#include <optional>
#include <vector>

/// A special offer. It runs once, from its unlock for its row's time.
struct OfferSave {
    /// Unlocks the offer and starts its time, unless it was unlocked before.
    void CheckUnLock();

    /// When it ends. Stamps now if there is no time yet.
    Engine::DateTime GetLastFreeOpenTime() { return LastFreeOpenTime.Read(); }

    /// Makes it end that many seconds from now.
    void SetLastOpenTime(double seconds) { LastFreeOpenTime = TimeStamp::In(seconds); }

    int Id = 0;
    bool UnLock = false;

    /// How often the player has taken it.
    int Buy = 0;

    /// Despite its name, the time at which it ends.
    TimeStamp LastFreeOpenTime;

    /// It has opened by itself once.
    bool FirstShow = false;
};
BOOST_DESCRIBE_STRUCT(OfferSave, (), (Id, UnLock, Buy, LastFreeOpenTime, FirstShow))

struct OffersSave : ISave {
    /// Null for an unknown offer.
    OfferSave* GetOffer(int id);

    /// Those that are unlocked and have time left, even if sold out.
    std::vector<OfferSave*> GetAllRunTime();

    /// The first running offer that is not sold out.
    std::optional<int> FindId();

    /// Unlocks the offers whose chapter the player has cleared.
    void CheckUnlockInChapter();

    void LoadDefault();

    std::vector<OfferSave> offers;
};
BOOST_DESCRIBE_STRUCT(OffersSave, (), (offers))
