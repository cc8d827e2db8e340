/*
 * Answers requests for a store review, a social platform and a phone bridge with a refusal, an
 * empty result or nothing. Callbacks go through `ServiceQueue` instead of being called inside the
 * request, so a caller that waits for its answer still gets one.
 */
#pragma once

#include "engine/services/PhoneBridge.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/SocialPlatform.h"
#include "engine/services/StoreReview.h"

// These answer as a device without the service would.
namespace Engine {

class AbsentStoreReview : public StoreReview {
public:
    void RequestFlow(Delegate<void(ReviewError, const ReviewTicket&)> onAnswered) override {
        ServiceQueue::Get().Post(onAnswered, ReviewError::StoreNotFound, ReviewTicket());
    }

    void LaunchFlow(const ReviewTicket&, Delegate<void(ReviewError)> onFinished) override {
        ServiceQueue::Get().Post(onFinished, ReviewError::StoreNotFound);
    }
};

class AbsentSocialPlatform : public SocialPlatform {
public:
    // Finishing does not mean success here: `onFinished` is posted, yet `IsInitialized` stays
    // false, and the second delegate is dropped uncalled.
    void Initialize(Action onFinished, Delegate<void(bool)>) override { ServiceQueue::Get().Post(onFinished); }
    bool IsInitialized() const override { return false; }
    void ActivateApp() override {}
};

class AbsentPhoneBridge : public PhoneBridge {
public:
    // Unlike the empty methods below, this one must not drop its argument: the action is the
    // caller's own work.
    void RunOnUiThread(Action action) override { ServiceQueue::Get().Post(action); }
    std::optional<int> SystemDimension(std::string_view) const override { return std::nullopt; }
    bool CanLaunch(std::string_view) const override { return false; }
    void MoveTaskToBack() override {}
    void FinishActivity() override {}
    void KillProcess() override {}
};

} // namespace Engine
