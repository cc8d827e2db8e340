#pragma once

#include "services/ServiceMgr.h"
#include "services/reporting/AdRevenue.h"

/// The game's side of the attribution service.
class AppsflyerMgr final : public ServiceMgr<AppsflyerMgr> {
public:
    /// Dropped until the service has started.
    void AdImpression(const AdRevenue& revenue) const;

    /// Hands over the push token by which the service notices an uninstallation.
    void UninstallTracking(std::string_view token) const;

private:
    void OnStart() override;

    bool m_IsInitialized = false;
};
