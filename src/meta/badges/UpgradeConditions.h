#pragma once

#include "meta/badges/NotifyCondition.h"

#include <string>

/// The player has the fragments and the gold for one card's next level.
class HasCardUpgrade final : public NotifyCondition {
public:
    /// Until it has a card, it never holds.
    void Set(std::string cardId) { id = std::move(cardId); }

    bool Validate(BaseScene& scene) const override;

private:
    std::string id;
};

/// The same for any card, even a locked one.
class HasTroopUpgrade final : public NotifyCondition {
public:
    bool Validate(BaseScene& scene) const override;
};
