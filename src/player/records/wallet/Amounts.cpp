/*
 * Checks the amounts by which balances change, and keeps the listeners that hear of a new balance.
 */
#include "player/records/wallet/Amounts.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Amounts {
namespace {

bool IsAllowed(double amount, std::string_view refusal) {
    // Written this way round because a comparison with NaN is false, which refuses it. Zero
    // passes.
    if (amount >= 0.0) {
        return true;
    }
    Engine::Log::Error("{}", refusal);
    return false;
}

} // namespace

bool CanAdd(double amount) {
    return IsAllowed(amount, "Added amount need to be greater than 0");
}

bool CanSubtract(double amount) {
    return IsAllowed(amount, "Subtracted amount need to be greater than 0");
}

void Listeners::Add(Listener listener) {
    // Empty delegates are dropped on each addition, so they do not pile up.
    std::erase_if(m_List, [](const Listener& entry) { return !entry; });
    m_List.insert(m_List.begin(), std::move(listener));
}

void Listeners::Remove(const Listener& listener) {
    // Removes one entry at most; of equal ones, the last added.
    if (const auto found = std::ranges::find(m_List, listener); found != m_List.end()) {
        m_List.erase(found);
    }
}

void Listeners::Notify(float balance) const {
    // A listener may add or remove listeners while it runs, which would invalidate iterators into
    // `m_List`. One removed meanwhile is still called in this round.
    for (const std::vector<Listener> snapshot = m_List; const Listener& listener : snapshot) {
        listener(balance);
    }
}

} // namespace Amounts
