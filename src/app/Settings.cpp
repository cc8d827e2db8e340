#include "app/Settings.h"

#include "engine/assets/Content.h"
#include "services/ServiceSettings.h"

namespace {

constexpr std::string_view File = "settings.json";

Engine::Json Parse() {
    const std::optional<std::string> text = Engine::Content::Get().Read(File);
    if (!text) {
        Engine::Fail("{}: the file is missing", File);
    }
    try {
        return Engine::Json::Parse(*text, std::string(File));
    } catch (const Engine::Error& error) {
        // The parser goes on to quote what it stumbled over, which may be a key.
        const std::string_view what = error.what();
        Engine::Fail("{}", what.substr(0, std::min(what.find(" - "), what.find(" '"))));
    }
}

std::string ReadAddress(const Engine::Json& file, std::string_view key) {
    std::string address;
    file.GetIfPresent(key, address);
    if (!address.empty() && !address.starts_with("https://") && !address.starts_with("http://")) {
        file[key].Fail("expected an https or http address, or an empty text for none");
    }
    return address;
}

} // namespace

void ReadSettings(ServiceSettings& settings) {
    const Engine::Json file = Parse();
    file.AllowKeys(
        {"applicationId", "advertisingKey", "attributionKey", "remoteConfigurationAddress", "flagServerAddress"});
    file.GetIfPresent("applicationId", settings.applicationId);
    file.GetIfPresent("advertisingKey", settings.advertisingKey);
    file.GetIfPresent("attributionKey", settings.attributionKey);
    settings.remoteConfigurationAddress = ReadAddress(file, "remoteConfigurationAddress");
    settings.flagServerAddress = ReadAddress(file, "flagServerAddress");
}
