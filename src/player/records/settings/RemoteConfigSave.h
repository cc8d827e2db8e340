#pragma once

#include "data/settings/Keys.h"
#include "player/records/ISave.h"
#include "player/records/KeyedList.h"

#include <string>
#include <string_view>
#include <vector>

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
