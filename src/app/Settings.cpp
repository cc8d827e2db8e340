/*
 * Fills the `ServiceSettings` from settings.json in the content folders. `ReadSettings` parses the
 * file, then takes each value through a reader that checks its form: plain text, a web address or
 * an app's link. Any of them may be left out and is then empty, and a value of the wrong form ends
 * in an `Error`.
 */
#include "app/Settings.h"

#include "engine/assets/Content.h"
#include "services/ServiceSettings.h"

#include <algorithm>
#include <cctype>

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
        // Cuts the message at whichever of the two marks comes first: "a - b 'c'" becomes "a".
        // With neither mark both searches give `npos`, and the whole message is kept.
        Engine::Fail("{}", what.substr(0, std::min(what.find(" - "), what.find(" '"))));
    }
}

/// Empty when it is left out. Unlike `Json::AsText`, it does not quote a wrong value.
std::string ReadText(const Engine::Json& file, std::string_view key) {
    const std::optional<Engine::Json> value = file.Find(key);
    if (value && !value->IsText()) {
        value->Fail("expected a text");
    }
    return value ? value->AsText() : "";
}

std::string ReadAddress(const Engine::Json& file, std::string_view key) {
    std::string address = ReadText(file, key);
    if (!address.empty() && !address.starts_with("https://") && !address.starts_with("http://")) {
        file[key].Fail("expected an https or http address, or an empty text for none");
    }
    return address;
}

/// "network://page/12": a letter, then letters, digits, "+", "-" or ".", then a colon and something after it.
bool HasScheme(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == address.size() ||
        !std::isalpha(static_cast<unsigned char>(address.front()))) {
        return false;
    }
    return std::ranges::all_of(address.substr(0, colon),
                               [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

/// An app's own link.
std::string ReadAppAddress(const Engine::Json& file, std::string_view key) {
    std::string address = ReadText(file, key);
    if (!address.empty() && !HasScheme(address)) {
        file[key].Fail("expected an address with a scheme, such as network://page/12, or an empty text for none");
    }
    return address;
}

} // namespace

void ReadSettings(ServiceSettings& settings) {
    const Engine::Json file = Parse();
    // A key that is read below has to stand in this list too.
    file.AllowKeys({"applicationId", "advertisingKey", "attributionKey", "remoteConfigurationAddress",
                    "flagServerAddress", "groupAppAddress", "groupWebAddress"});
    // The fields are written one by one, so an `Error` at a later key leaves the earlier ones
    // already set.
    settings.applicationId = ReadText(file, "applicationId");
    settings.advertisingKey = ReadText(file, "advertisingKey");
    settings.attributionKey = ReadText(file, "attributionKey");
    settings.remoteConfigurationAddress = ReadAddress(file, "remoteConfigurationAddress");
    settings.flagServerAddress = ReadAddress(file, "flagServerAddress");
    settings.groupAppAddress = ReadAppAddress(file, "groupAppAddress");
    settings.groupWebAddress = ReadAddress(file, "groupWebAddress");
}
