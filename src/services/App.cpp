/*
 * Gives the game one place from which to reach the service managers. `Init` sets them up under
 * this object, and each accessor returns what the manager's own handle holds at that moment.
 */
#include "services/App.h"

#include "services/advertising/AdMgr.h"
#include "services/remote/AdjustMgr.h"
#include "services/reporting/AppsflyerMgr.h"
#include "services/reporting/FacebookMgr.h"
#include "services/reporting/FirebaseMgr.h"
#include "services/store/RateMgr.h"

void App::Init() {
    Engine::Object* host = &GetObject();
    AdMgr::S()->Init(host);
    FacebookMgr::S()->Init(host);
    FirebaseMgr::S()->Init(host);
    RateMgr::S()->Init(host);
    AppsflyerMgr::S()->Init(host);
}

Engine::Ref<AdMgr> App::Ad() {
    return AdMgr::Handle::Get().manager;
}

Engine::Ref<FacebookMgr> App::Fb() {
    return FacebookMgr::Handle::Get().manager;
}

Engine::Ref<FirebaseMgr> App::Firebase() {
    return FirebaseMgr::Handle::Get().manager;
}

Engine::Ref<RateMgr> App::Rate() {
    return RateMgr::Handle::Get().manager;
}

Engine::Ref<AppsflyerMgr> App::Appsflyer() {
    return AppsflyerMgr::Handle::Get().manager;
}

Engine::Ref<AdjustMgr> App::Adjust() {
    // `RegisterServicesClasses` lets content name this manager; until one is there, a caller must
    // be ready for none.
    return AdjustMgr::Handle::Get().manager;
}
