/*
 * Carries numbers between the save and the remote configuration service. `SetDefaults` hands the
 * saved values over; `Fetch` then leads through `OnFetched` to `OnActivated`, which writes the
 * server's values into the save.
 */
#include "services/remote/RemoteConfigSync.h"

#include "engine/core/Quote.h"
#include "engine/services/RemoteConfiguration.h"
#include "player/save/GameData.h"

#include <cmath>

using Engine::RemoteConfiguration;

namespace {

// The match is case-sensitive and anywhere in the key, so "table" takes part too.
bool TakesPart(const ConfigSave& config) {
    return config.Key.find("ab") != std::string::npos;
}

// Only the whole part must survive: 2.5 passes and is saved as 2. NaN equals nothing and fails.
bool FitsAnInt(double number) {
    return std::trunc(number) == Engine::Truncate(number);
}

} // namespace

void RemoteConfigSync::SetDefaults(Engine::Action onSet) const {
    std::map<std::string, int> defaults;
    for (const ConfigSave& config : GameData::S()->RemoteConfig.Configs) {
        if (TakesPart(config)) {
            // If a key occurs twice, the later entry wins.
            defaults[config.Key] = config.Value;
        }
    }
    RemoteConfiguration::Get().SetDefaults(std::move(defaults), std::move(onSet));
}

void RemoteConfigSync::Fetch() const {
    RemoteConfiguration::Get().Fetch({this, &RemoteConfigSync::OnFetched});
}

void RemoteConfigSync::OnFetched() const {
    RemoteConfiguration& service = RemoteConfiguration::Get();
    if (service.LastFetchStatus() == RemoteConfiguration::FetchStatus::Success) {
        service.Activate({this, &RemoteConfigSync::OnActivated});
    }
}

// The values are read whether or not the activation brought new ones.
void RemoteConfigSync::OnActivated(bool) const {
    for (ConfigSave& config : GameData::S()->RemoteConfig.Configs) {
        if (!TakesPart(config)) {
            continue;
        }
        const std::optional<double> number = RemoteConfiguration::Get().Number(config.Key);
        if (number && FitsAnInt(*number)) {
            config.Value = Engine::Truncate(*number);
        } else {
            Engine::Log::Warning("the remote value of {} is no number of 32 bits; it stays {}",
                                 Engine::Quote(config.Key), config.Value);
        }
    }
}
