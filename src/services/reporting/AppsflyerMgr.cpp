/*
 * Starts the attribution service and reports impressions and the push token to it. `OnStart` hands
 * over the key before starting the service, and only then lets impressions through.
 */
#include "services/reporting/AppsflyerMgr.h"

#include "engine/services/Attribution.h"
#include "services/ServiceSettings.h"

using Engine::Attribution;

void AppsflyerMgr::OnStart() {
    Attribution& service = Attribution::Get();
    service.SetDebug(false);
    service.Initialize(ServiceSettings::Get().attributionKey);
    service.Start();
    // Set last, so that `AdImpression` sends nothing before the service has been started.
    m_IsInitialized = true;
}

void AppsflyerMgr::AdImpression(const AdRevenue& revenue) const {
    const auto name =
        revenue.EventName({"af_impression_rewarded", "af_impression_interstitial", "af_impression_banner"});
    // A unit without an event name is dropped as well.
    if (m_IsInitialized && name) {
        Attribution::Get().SendEvent(*name, {{"af_platform", revenue.ad_platform},
                                             {"af_source", revenue.ad_source},
                                             {"af_format", revenue.ad_format},
                                             {"af_currency", AdRevenue::Currency},
                                             {"af_value", revenue.ad_revenue}});
    }
}

void AppsflyerMgr::UninstallTracking(std::string_view token) const {
    Attribution::Get().SetUninstallToken(token);
}
