/*
 * Keeps the wallet's balances and tells two audiences of a change. Each balance calls its own
 * listeners, if asked to, while the wallet queues gains and uses on the event bus. All changes
 * made through the methods end in `CurrencySave::SetAmount`, which holds the balance within its
 * range.
 */
#include "player/records/wallet/CurrencyBagSave.h"

#include "engine/core/Log.h"
#include "framework/core/GameCore.h"
#include "framework/events/EconomyEvents.h"
#include "player/records/KeyedList.h"

namespace {

// The wallet's methods share this lookup, so that a missing currency leaves a log entry and not a
// crash.
CurrencySave* FindOrLog(CurrencyBagSave& bag, CurrencyType type) {
    CurrencySave* currency = bag.GetCurrency(type);
    if (!currency) {
        Engine::Log::Error("The wallet has no currency {} ({})", Engine::EnumName(type).value_or("of this number"),
                           static_cast<int>(type));
    }
    return currency;
}

} // namespace

int CurrencySave::AmountInt() const {
    // A balance of 0.2 shows as 1, yet `HasEnough` compares the exact amount and denies 1.
    return Engine::CeilToInt(Amount);
}

void CurrencySave::SetAmount(float amount, bool invokeEvent) {
    // NaN fails the comparison and becomes 0, like a negative amount. Infinity comes down to the
    // largest float.
    Amount = amount > 0.0f ? std::min(amount, std::numeric_limits<float>::max()) : 0.0f;
    if (invokeEvent) {
        m_Listeners.Notify(Amount);
    }
}

void CurrencySave::Add(float amount, bool invokeEvent) {
    if (Amounts::CanAdd(amount)) {
        // The sum may reach infinity, which `SetAmount` caps.
        SetAmount(Amount + amount, invokeEvent);
    }
}

void CurrencySave::Subtract(float amount, bool invokeEvent) {
    if (Amounts::CanSubtract(amount)) {
        // Taking 5 from 3 leaves 0.
        SetAmount(Amount - amount, invokeEvent);
    }
}

CurrencySave* CurrencyBagSave::GetCurrency(CurrencyType type) {
    return KeyedList::Find(Currencies, &CurrencySave::Type, type);
}

bool CurrencyBagSave::HasCurrencyType(CurrencyType type) const {
    return KeyedList::Find(Currencies, &CurrencySave::Type, type) != nullptr;
}

void CurrencyBagSave::AddAmount(CurrencyType currencyType, float amount, bool invokeEvent) {
    if (CurrencySave* currency = FindOrLog(*this, currencyType)) {
        currency->Add(amount, invokeEvent);
        // `invokeEvent` governs only the listeners; the bus hears of a gain either way, after the
        // balance has changed.
        if (amount > 0.0f) {
            GameCore::Event().Fire(this, GainCurrencyEventArgs::Create(currencyType, amount));
        }
    }
}

void CurrencyBagSave::SubtractAmount(CurrencyType currencyType, float amount) {
    if (CurrencySave* currency = FindOrLog(*this, currencyType)) {
        currency->Subtract(amount, true);
        if (amount > 0.0f) {
            GameCore::Event().Fire(this, ConsumeCurrencyEventArgs::Create(currencyType, amount));
        }
    }
}

void CurrencyBagSave::SetAmount(CurrencyType currencyType, float amount) {
    if (CurrencySave* currency = FindOrLog(*this, currencyType)) {
        // Counts as neither gain nor use, so only the listeners are told.
        currency->SetAmount(amount, true);
    }
}

bool CurrencyBagSave::HasEnough(CurrencyType currencyType, float amount) {
    const CurrencySave* currency = FindOrLog(*this, currencyType);
    // False for a missing currency, and for an amount that is NaN.
    return currency && amount <= currency->Amount;
}
