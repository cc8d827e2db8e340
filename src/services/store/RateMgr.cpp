/*
 * Asks for a store review in two asynchronous steps: the request yields a ticket, and the launch
 * spends it. A failure in either step is logged and ends in `callback(false)`, and only a launch
 * without an error gives `callback(true)`.
 */
#include "services/store/RateMgr.h"

#include "engine/services/LinkOpener.h"
#include "engine/text/Format.h"

using Engine::ReviewError;
using Engine::StoreReview;

void RateMgr::OpenPromptReview(const Callback& callback) const {
    // The callback is captured by value because the answer comes after this call has returned,
    // when the caller's reference may be gone.
    const auto onAnswered = [this, callback](ReviewError error, const Engine::ReviewTicket& ticket) {
        if (error == ReviewError::None) {
            Launch(ticket, callback);
        } else {
            Engine::Log::Info("Request err:::::::::::: {}", Engine::ToText(error));
            callback(false);
        }
    };
    StoreReview::Get().RequestFlow({this, onAnswered});
}

void RateMgr::Launch(const Engine::ReviewTicket& ticket, const Callback& callback) const {
    const auto onFinished = [callback](ReviewError error) {
        if (error != ReviewError::None) {
            Engine::Log::Info("Launch err:::::::::::: {}", Engine::ToText(error));
        }
        callback(error == ReviewError::None);
    };
    StoreReview::Get().LaunchFlow(ticket, {this, onFinished});
}

// The `market` scheme is Android's, and the id goes into the link as it is, without escaping.
void RateMgr::OpenStoreReview(std::string_view appId) const {
    Engine::LinkOpener::Get().Open(fmt::format("market://details?id={}", appId));
}
