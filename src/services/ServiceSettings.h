#pragma once

#include "engine/core/Facility.h"

#include <string>

/// What settings.json says about the outside services. An empty address switches its service off.
struct ServiceSettings : Engine::Facility<ServiceSettings> {
    /// The name by which the store and the flag server know the game.
    std::string applicationId;

    /// Never log these two.
    std::string advertisingKey;
    std::string attributionKey;

    std::string remoteConfigurationAddress;

    /// Without the endpoint's path.
    std::string flagServerAddress;

    /// The players' group page, in the social network app's own link scheme and on the web.
    std::string groupAppAddress;
    std::string groupWebAddress;
};
