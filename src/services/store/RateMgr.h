#pragma once

#include "engine/services/StoreReview.h"
#include "services/ServiceMgr.h"

/// Asks the player for a review in the store.
class RateMgr final : public ServiceMgr<RateMgr> {
public:
    using Callback = Engine::Delegate<void(bool hasRun)>;

    /// The store's own prompt, over the game. The callback hears once, in a later frame, whether it ran; the store does
    /// not say whether the player rated.
    void OpenPromptReview(const Callback& callback) const;

    /// The game's page in the store, as a rule for `ServiceSettings::applicationId`.
    void OpenStoreReview(std::string_view appId) const;

private:
    void Launch(const Engine::ReviewTicket& ticket, const Callback& callback) const;
};
