/*
 * Fetches two whole-number flags from the flag server and keeps them in the preferences, so that
 * the last known values hold at the next start. `Fetch` sends the request, `OnResponse` sorts
 * success from failure, and `TakeFlags` reads and stores. The signal is raised at the end of each
 * response, with the flags as they then stand.
 */
#include "services/remote/AdjustRemoteConfig.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/services/http/HttpClient.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Parse.h"
#include "services/ServiceSettings.h"

namespace {

constexpr char EndpointPath[] = "/Adjust/adjust-remote.php";
constexpr char StartPreference[] = "adjust_start";
constexpr char SandboxPreference[] = "adjust_sandbox";

/// None when the reply does not name it.
std::optional<int> ReadFlag(const Engine::Json& reply, std::string_view key) {
    const std::optional<Engine::Json> member = reply.Find(key);
    if (!member) {
        return std::nullopt;
    }
    // The member is read as text, and text that is no whole number spoils the whole reply, unlike
    // a missing key.
    const std::optional<int> flag = Engine::ParseInt(member->AsText());
    if (!flag) {
        member->Fail("expected the text of a whole number");
    }
    return flag;
}

void Store(std::optional<int> fetched, int& flag, std::string_view preference) {
    if (fetched) {
        flag = *fetched;
        Engine::Preferences::SetInt(preference, flag);
    }
}

} // namespace

// Before a first successful fetch, start is 1 and sandbox 0.
AdjustRemoteConfig::AdjustRemoteConfig()
    : m_Start(Engine::Preferences::GetInt(StartPreference, 1)),
      m_Sandbox(Engine::Preferences::GetInt(SandboxPreference, 0)) {}

// An empty address stays empty instead of becoming the bare path, which lets the response report
// `NoAddress`.
void AdjustRemoteConfig::Fetch() {
    const ServiceSettings& settings = ServiceSettings::Get();
    const Engine::HttpRequest request{
        .address = settings.flagServerAddress.empty() ? "" : settings.flagServerAddress + EndpointPath,
        .query = {{"os", "Android"}, {"packageName", settings.applicationId}},
    };
    Engine::HttpClient::Get().Fetch(request, {this, &AdjustRemoteConfig::OnResponse});
}

void AdjustRemoteConfig::OnResponse(const Engine::HttpResponse& response) {
    bool success = false;
    // Without an address the service is switched off, so no warning is logged, but listeners still
    // hear of a failure.
    if (response.failure != Engine::HttpFailure::NoAddress) {
        try {
            TakeFlags(response);
            success = true;
        } catch (const Engine::Error& error) {
            Engine::Log::Warning("the flags were not fetched: {}", error.what());
        }
    }
    OnFetchSuccess(success, m_Start, m_Sandbox);
}

void AdjustRemoteConfig::TakeFlags(const Engine::HttpResponse& response) {
    if (!response.IsSuccess()) {
        Engine::Fail("{}", response.error);
    }
    const Engine::Json reply = Engine::Json::Parse(response.body, "the reply");
    // Both flags are read before either is stored, so a malformed second one leaves the first
    // untouched.
    const std::optional<int> start = ReadFlag(reply, "isStart");
    const std::optional<int> sandbox = ReadFlag(reply, "isSandbox");
    Store(start, m_Start, StartPreference);
    Store(sandbox, m_Sandbox, SandboxPreference);
}
