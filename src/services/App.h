#pragma once

#include "framework/core/MonoSingleton.h"

class AdMgr;
class AdjustMgr;
class AppsflyerMgr;
class FacebookMgr;
class FirebaseMgr;
class RateMgr;

/// The host of the outside services, through which the game reaches their managers: `App::Ad()->ShowBanner()`.
class App final : public Core::MonoSingleton<App> {
public:
    /// Creates the managers that are not there yet, under this object. The menu calls it at each of its starts.
    void Init();

    /// Each is none before its manager's `Init`.
    static Engine::Ref<AdMgr> Ad();
    static Engine::Ref<FacebookMgr> Fb();
    static Engine::Ref<FirebaseMgr> Firebase();
    static Engine::Ref<RateMgr> Rate();
    static Engine::Ref<AppsflyerMgr> Appsflyer();

    /// `Init` leaves this one out.
    static Engine::Ref<AdjustMgr> Adjust();
};
