/*
 * Fetches a JSON object over HTTP and serves the numbers in it, with defaults behind them. A reply
 * passes through two stages: `Fetch` leaves it in `m_Fetched`, and only `Activate` moves it to
 * `m_Active`, where `Number` looks first. Values therefore do not change under a reader until the
 * caller activates them.
 */
#include "engine/services/local/HttpRemoteConfiguration.h"

#include "engine/core/Log.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/http/HttpClient.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

// A text counts only if the whole of it is a finite number: "12" gives 12, while "12px" stops
// before the end and gives none. `from_chars` also accepts "inf" and "nan", hence the last check.
std::optional<double> NumberIn(const nlohmann::json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (const auto* text = value.get_ptr<const std::string*>()) {
        double number = 0.0;
        const char* end = text->data() + text->size();
        const std::from_chars_result result = std::from_chars(text->data(), end, number);
        if (result.ec == std::errc() && result.ptr == end && std::isfinite(number)) {
            return number;
        }
    }
    return std::nullopt;
}

} // namespace

void HttpRemoteConfiguration::SetDefaults(std::map<std::string, int> defaults, Action onSet) {
    m_Defaults = std::move(defaults);
    ServiceQueue::Get().Post(onSet);
}

void HttpRemoteConfiguration::Fetch(Action onFinished) {
    m_Status = FetchStatus::Pending;
    const auto finish = [this, onFinished](const HttpResponse& response) {
        // The status is set before the callback, so that `LastFetchStatus` already tells the
        // outcome there.
        m_Status = Take(response);
        onFinished();
    };
    HttpClient::Get().Fetch(m_Request, {this, finish});
}

RemoteConfiguration::FetchStatus HttpRemoteConfiguration::Take(const HttpResponse& response) {
    if (!response.IsSuccess()) {
        if (response.failure != HttpFailure::NoAddress) {
            Log::Warning("the remote configuration was not fetched: {}", response.error);
        }
        return FetchStatus::Failure;
    }
    // With exceptions off, a malformed body gives a discarded value, which is no object and fails
    // the next check.
    const nlohmann::json reply = nlohmann::json::parse(response.body, nullptr, false);
    if (!reply.is_object()) {
        Log::Warning("the remote configuration is not a JSON object");
        return FetchStatus::Failure;
    }
    // This replaces a fetched set that was never activated. A failed fetch returns earlier and
    // leaves such a set in place.
    Values& fetched = m_Fetched.emplace();
    for (const auto& member : reply.items()) {
        fetched[member.key()] = NumberIn(member.value());
    }
    return FetchStatus::Success;
}

void HttpRemoteConfiguration::Activate(Delegate<void(bool)> onFinished) {
    // Taking the set out makes a second `Activate` without a new fetch answer false. Moving the
    // map out below does not empty the optional itself, so `has_value` still tells whether there
    // was a set.
    std::optional<Values> fetched = std::exchange(m_Fetched, std::nullopt);
    if (fetched) {
        m_Active = std::move(*fetched);
    }
    ServiceQueue::Get().Post(onFinished, fetched.has_value());
}

std::optional<double> HttpRemoteConfiguration::Number(const std::string& key) const {
    if (const auto active = m_Active.find(key); active != m_Active.end()) {
        // A key that came with something other than a number is stored as none, and that none is
        // the answer: the default serves only keys that are absent from the active set.
        return active->second;
    }
    const auto fallback = m_Defaults.find(key);
    return fallback != m_Defaults.end() ? std::optional<double>(fallback->second) : std::nullopt;
}

} // namespace Engine
