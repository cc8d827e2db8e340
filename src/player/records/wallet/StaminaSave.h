#pragma once

#include "player/records/ISave.h"
#include "player/records/TimeStamp.h"
#include "player/records/wallet/Amounts.h"

/// What battles are paid with. The capacity is a rule of those who recharge it; the record holds any amount from 0.
class StaminaSave : public ISave {
public:
    /// `invokeEvent` calls the listeners. `Add` and `Subtract` refuse a negative amount with an error in the log.
    void SetAmount(int amount, bool invokeEvent);
    void Add(int amount, bool invokeEvent);
    void Subtract(int amount, bool invokeEvent);

    /// A listener receives the new amount.
    void AddListener(Amounts::Listeners::Listener listener) { m_Listeners.Add(std::move(listener)); }
    void RemoveListener(const Amounts::Listeners::Listener& listener) { m_Listeners.Remove(listener); }

    void AddRemainingAds(int amount);

    void SetRechargeTime();

    /// Stamps now if there was no recharge yet.
    Engine::DateTime GetLastRechargeTime();

    int Amount = 0;

    /// The refills already taken by advertisement. It returns to 0 at the load that resets the daily quests.
    int AdsRemaining = 0;

    TimeStamp LastRechargeTime;

private:
    Amounts::Listeners m_Listeners;
};
BOOST_DESCRIBE_STRUCT(StaminaSave, (), (Amount, AdsRemaining, LastRechargeTime))
