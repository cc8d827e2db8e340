#pragma once

#include "engine/core/Delegate.h"

#include <vector>

/// What currencies, stamina and card fragments have in common.
namespace Amounts {

/// False, with an error in the log, for an amount that is negative or no number.
bool CanAdd(double amount);
bool CanSubtract(double amount);

/// The on-screen counters of one balance. They belong to the live record, so a copy starts without any.
class Listeners {
public:
    using Listener = Engine::Delegate<void(float)>;

    Listeners() = default;
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) { return *this; }

    void Add(Listener listener);
    void Remove(const Listener& listener);

    /// From the last added to the first, on a snapshot.
    void Notify(float balance) const;

private:
    std::vector<Listener> m_List;
};

} // namespace Amounts
