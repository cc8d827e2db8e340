#pragma once

#include "engine/services/RemoteConfiguration.h"
#include "engine/services/http/HttpMessages.h"

namespace Engine {

/// Fetches one JSON object of keys and values; a number may also come as a text. Any other reply is a failed fetch,
/// and so, without a word, is every fetch while the request has no address.
class HttpRemoteConfiguration : public RemoteConfiguration, public Tracked {
public:
    explicit HttpRemoteConfiguration(HttpRequest request) : m_Request(std::move(request)) {}

    void SetDefaults(std::map<std::string, int> defaults, Action onSet) override;
    void Fetch(Action onFinished) override;
    FetchStatus LastFetchStatus() const override { return m_Status; }
    void Activate(Delegate<void(bool)> onFinished) override;
    std::optional<double> Number(const std::string& key) const override;

private:
    using Values = std::map<std::string, std::optional<double>>;

    FetchStatus Take(const HttpResponse& response);

    HttpRequest m_Request;
    FetchStatus m_Status = FetchStatus::NotFetched;
    std::map<std::string, int> m_Defaults;
    std::optional<Values> m_Fetched;
    Values m_Active;
};

} // namespace Engine
