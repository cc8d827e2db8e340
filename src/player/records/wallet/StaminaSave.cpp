/*
 * Changes the stamina balance and the remaining ads, and stamps the recharge time. `Add` and
 * `Subtract` check the amount and leave the lower bound and the listeners to `SetAmount`.
 */
#include "player/records/wallet/StaminaSave.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace {

int SaturatedSum(int left, int right) {
    // The sum of two ints is exact in a double, where adding them as ints could overflow.
    return Engine::Truncate(static_cast<double>(left) + right);
}

} // namespace

void StaminaSave::SetAmount(int amount, bool invokeEvent) {
    // Taking 5 from 3 leaves 0.
    Amount = std::max(amount, 0);
    if (invokeEvent) {
        m_Listeners.Notify(static_cast<float>(Amount));
    }
}

void StaminaSave::Add(int amount, bool invokeEvent) {
    if (Amounts::CanAdd(amount)) {
        SetAmount(SaturatedSum(Amount, amount), invokeEvent);
    }
}

void StaminaSave::Subtract(int amount, bool invokeEvent) {
    if (Amounts::CanSubtract(amount)) {
        // The check has ruled out negative amounts, so the negation cannot overflow.
        SetAmount(SaturatedSum(Amount, -amount), invokeEvent);
    }
}

void StaminaSave::AddRemainingAds(int amount) {
    // A negative amount is accepted and lowers the count.
    AdsRemaining = SaturatedSum(AdsRemaining, amount);
}

void StaminaSave::SetRechargeTime() {
    LastRechargeTime = TimeStamp::Now();
}

Engine::DateTime StaminaSave::GetLastRechargeTime() {
    return LastRechargeTime.Read();
}
