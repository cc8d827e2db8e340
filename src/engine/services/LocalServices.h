#pragma once

#include <cstdint>
#include <string>

namespace Engine {

struct LocalServiceSettings {
    /// Where the remote configuration is fetched from. Empty means that nothing leaves the machine.
    std::string remoteConfigurationAddress;

    /// The most bytes that "analytics.jsonl" and "attribution.jsonl" in the data folder each hold.
    std::uintmax_t eventFileLimit = 1 << 20;
};

/// Provides the stand-in of every outside service but the `LinkOpener`, which comes with the window.
/// It touches neither the disk nor the network.
void InstallLocalServices(const LocalServiceSettings& settings = {});

} // namespace Engine
