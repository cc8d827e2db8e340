/*
 * Brings up the analytics platform in steps, each begun from the callback of the one before:
 * dependencies, configuration defaults, then the fetch. Events pass only after the defaults are
 * set. Push tokens go on to the attribution manager.
 */
#include "services/reporting/FirebaseMgr.h"

#include "engine/services/PushMessaging.h"
#include "engine/text/Format.h"
#include "services/App.h"
#include "services/reporting/AppsflyerMgr.h"

void FirebaseMgr::OnStart() {
    // The answer comes in a later frame, so the save is loaded by then.
    Engine::Analytics::Get().CheckDependencies({this, &FirebaseMgr::OnDependenciesChecked});
}

void FirebaseMgr::OnDependenciesChecked(Engine::DependencyStatus status) {
    if (status != Engine::DependencyStatus::Available) {
        Engine::Log::Warning("Could not resolve all Firebase dependencies: {0}", Engine::ToText(status));
        // `m_IsInitialized` stays false, so events are dropped and no configuration is fetched.
        return;
    }
    m_RemoteConfig.SetDefaults({this, &FirebaseMgr::OnDefaultsSet});
    Engine::PushMessaging::Get().onToken.Add({this, &FirebaseMgr::OnTokenReceived});
}

void FirebaseMgr::OnDefaultsSet() {
    // The defaults must be in place before the fetch, but events do not wait for its result.
    m_RemoteConfig.Fetch();
    m_IsInitialized = true;
}

void FirebaseMgr::OnTokenReceived(const std::string& token) const {
    App::Appsflyer()->UninstallTracking(token);
}

void FirebaseMgr::LogEvent(std::string_view name, const std::vector<Engine::EventParameter>& parameters) const {
    if (m_IsInitialized) {
        Engine::Analytics::Get().LogEvent(name, parameters);
    }
}

void FirebaseMgr::AdImpression(const AdRevenue& revenue) const {
    const auto name =
        revenue.EventName({"ad_impression_rewarded", "ad_impression_interstitial", "ad_impression_banner"});
    if (name) {
        // Goes through `LogEvent`, which makes the check for initialisation.
        LogEvent(*name, {{"ad_platform", revenue.ad_platform},
                         {"ad_source", revenue.ad_source},
                         {"ad_format", revenue.ad_format},
                         {"currency", AdRevenue::Currency},
                         {"value", revenue.ad_revenue}});
    }
}
