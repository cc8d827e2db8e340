#pragma once

#include "engine/services/Analytics.h"
#include "services/ServiceMgr.h"
#include "services/remote/RemoteConfigSync.h"
#include "services/reporting/AdRevenue.h"
#include "services/reporting/GameAnalytics.h"

/// The game's side of the analytics platform, which also brings the remote configuration and the push token.
class FirebaseMgr final : public ServiceMgr<FirebaseMgr> {
public:
    /// True for good a few frames after the start, unless the device lacks what the platform needs.
    bool IsInitialized() const { return m_IsInitialized; }

    /// For the scene's host, at its start and at its end.
    void SubscribeEvents() { m_GameAnalytics.Subscribe(); }
    void UnsubscribeEvents() { m_GameAnalytics.Unsubscribe(); }

    /// Until the manager is initialised, both drop the event and do not queue it.
    void LogEvent(std::string_view name, const std::vector<Engine::EventParameter>& parameters = {}) const;
    void AdImpression(const AdRevenue& revenue) const;

private:
    void OnStart() override;

    void OnDependenciesChecked(Engine::DependencyStatus status);
    void OnDefaultsSet();
    void OnTokenReceived(const std::string& token) const;

    GameAnalytics m_GameAnalytics{*this};
    RemoteConfigSync m_RemoteConfig;
    bool m_IsInitialized = false;
};
