#pragma once

#include "framework/types/CurrencyType.h"
#include "player/records/ISave.h"
#include "player/records/wallet/Amounts.h"

#include <deque>

/// One balance, from 0 to the largest float. Changing it here fires no event on the bus.
class CurrencySave {
public:
    CurrencySave() = default;
    explicit CurrencySave(CurrencyType type, float amount = 0.0f) : Type(type), Amount(amount) {}

    /// Rounded up.
    int AmountInt() const;

    /// `invokeEvent` calls the listeners. `Add` and `Subtract` refuse a negative amount with an error in the log.
    void SetAmount(float amount, bool invokeEvent);
    void Add(float amount, bool invokeEvent);
    void Subtract(float amount, bool invokeEvent);

    /// A listener receives the new balance.
    void AddListener(Amounts::Listeners::Listener listener) { m_Listeners.Add(std::move(listener)); }
    void RemoveListener(const Amounts::Listeners::Listener& listener) { m_Listeners.Remove(listener); }

    CurrencyType Type = CurrencyType::Silver;
    float Amount = 0.0f;

private:
    Amounts::Listeners m_Listeners;
};
BOOST_DESCRIBE_STRUCT(CurrencySave, (), (Type, Amount))

/// The wallet. Asked to change or to check a currency that it lacks, it logs an error and changes nothing.
struct CurrencyBagSave : ISave, Engine::Tracked {
    /// Null when the wallet lacks it.
    CurrencySave* GetCurrency(CurrencyType type);
    bool HasCurrencyType(CurrencyType type) const;
    void AddCurrency(const CurrencySave& currency) { Currencies.push_back(currency); }

    /// A positive amount queues `GainCurrencyEventArgs`.
    void AddAmount(CurrencyType currencyType, float amount, bool invokeEvent);

    /// A positive amount queues `ConsumeCurrencyEventArgs`, with all of it even where the balance stops at 0.
    void SubtractAmount(CurrencyType currencyType, float amount);

    void SetAmount(CurrencyType currencyType, float amount);
    bool HasEnough(CurrencyType currencyType, float amount);

    /// A deque, so that `AddCurrency` moves no entry that a counter points at.
    std::deque<CurrencySave> Currencies;
};
BOOST_DESCRIBE_STRUCT(CurrencyBagSave, (), (Currencies))
