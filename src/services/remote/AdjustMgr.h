#pragma once

#include "services/ServiceMgr.h"
#include "services/remote/AdjustRemoteConfig.h"

#include <optional>

/// Fetches the attribution flags at its start. `App` does not create it, so it runs only where content places it.
class AdjustMgr final : public ServiceMgr<AdjustMgr> {
public:
    /// Null before the start.
    const AdjustRemoteConfig* RemoteConfig() const { return m_RemoteConfig ? &*m_RemoteConfig : nullptr; }

private:
    void OnStart() override { m_RemoteConfig.emplace().Fetch(); }

    std::optional<AdjustRemoteConfig> m_RemoteConfig;
};
