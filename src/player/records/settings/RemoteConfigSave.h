#pragma once

#include "player/records/ISave.h"
#include "player/records/KeyedList.h"

#include <string>
#include <string_view>
#include <vector>

/// The default asset lists each of these.
namespace RemoteConfigKey {
constexpr std::string_view Interstitial = "ab_interstitial";
constexpr std::string_view StarterPackage = "ab_starter_package";
} // namespace RemoteConfigKey

struct ConfigSave {
    std::string Key;
    int Value = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigSave, (), (Key, Value))

/// The remote configuration as it was last fetched.
struct RemoteConfigSave : ISave {
    /// Null for an unknown key.
    ConfigSave* GetConfig(std::string_view key) { return KeyedList::Find(Configs, &ConfigSave::Key, key); }

    std::vector<ConfigSave> Configs;
};
BOOST_DESCRIBE_STRUCT(RemoteConfigSave, (), (Configs))
