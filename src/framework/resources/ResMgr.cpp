/*
 * Passes asset and scene requests on to a replaceable back end and reports the progress of watched
 * scene loads as events. `OnInit` installs the default back end, and `Res()` fails until there is
 * one. A watched load enters the list in `LoadSceneAsync` and leaves it in `OnUpdate`, which polls
 * the operations each time it runs. The two event objects are created once and refilled for each
 * report.
 */
#include "framework/resources/ResMgr.h"

#include "engine/render/Sprite.h"
#include "framework/core/ModuleMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/resources/InternalRes.h"
#include "framework/resources/TextAsset.h"

#include <algorithm>

namespace Core {

ResMgr::ResMgr() : m_Event(ModuleMgr::GetModule<EventMgr>()) {}

void ResMgr::OnInit() {
    // This replaces whatever was installed before, so `SetResHelper` has a lasting effect only
    // after initialisation.
    m_Res = std::make_shared<InternalRes>();
}

IRes& ResMgr::Res() const {
    if (!m_Res) {
        Engine::Fail("ResMgr is used before it is initialised");
    }
    return *m_Res;
}

void ResMgr::SetResHelper(std::shared_ptr<IRes> res) {
    if (m_Res) {
        m_Res->Clear();
    }
    // A null `res` leaves no back end, and `Res()` fails until another is set.
    m_Res = std::move(res);
}

// Assets

Engine::Template<> ResMgr::LoadGameObjectSync(std::string_view assetPath) {
    return LoadAssetSync<Engine::Template<>>(assetPath);
}

void ResMgr::LoadGameObject(std::string_view assetPath, const Callback<Engine::Template<>>& callback) {
    LoadAsset(assetPath, callback);
}

const TextAsset* ResMgr::LoadTextAssetSync(std::string_view assetPath) {
    return LoadAssetSync<const TextAsset*>(assetPath);
}

void ResMgr::LoadTextAsset(std::string_view assetPath, const Callback<const TextAsset*>& callback) {
    LoadAsset(assetPath, callback);
}

const Engine::Sprite* ResMgr::LoadSpriteSync(std::string_view assetPath) {
    return LoadAssetSync<const Engine::Sprite*>(assetPath);
}

void ResMgr::LoadSprite(std::string_view assetPath, const Callback<const Engine::Sprite*>& callback) {
    LoadAsset(assetPath, callback);
}

// Scenes

SceneLoad ResMgr::LoadSceneAsync(std::string_view sceneName, Engine::SceneMode mode) {
    // Only the name is compared. A second request with another mode gets the operation already
    // under way, in its first mode.
    const auto watched = std::ranges::find(m_SceneAsyncOperations, sceneName, &WatchedLoad::sceneName);
    if (watched != m_SceneAsyncOperations.end()) {
        return watched->operation;
    }
    return m_SceneAsyncOperations.emplace_back(std::string(sceneName), Res().LoadSceneAsync(sceneName, mode)).operation;
}

void ResMgr::LoadSceneAsync(std::string_view sceneName, Engine::SceneMode mode, const Callback<SceneLoad>& callback) {
    Res().LoadSceneAsync(sceneName, mode, callback);
}

void ResMgr::OnUpdate() {
    for (auto load = m_SceneAsyncOperations.begin(); load != m_SceneAsyncOperations.end(); ++load) {
        if (load->operation->IsDone()) {
            // Reported before the erase, because the reference points into the list. With A
            // loading, B done and C behind them, this frame reports A's progress and B's end; C
            // waits for the next one.
            ReportLoaded(*load);
            // One a frame, since the next would overwrite the queued event.
            m_SceneAsyncOperations.erase(load);
            // The erase has invalidated `load`, so the loop could not go on with it.
            return;
        }
        ReportLoading(*load);
    }
}

void ResMgr::ReportLoading(const WatchedLoad& load) {
    m_SceneLoadingEventArgs->SceneName = load.sceneName;
    m_SceneLoadingEventArgs->Progress = load.operation->Progress();
    m_Event->Fire(this, m_SceneLoadingEventArgs);
}

void ResMgr::ReportLoaded(const WatchedLoad& load) {
    // A load that failed is done too, and the engine has logged why.
    if (load.operation->Progress() >= 1.0f) {
        m_SceneLoadedEventArgs->SceneName = load.sceneName;
        m_Event->Fire(this, m_SceneLoadedEventArgs);
    }
}

} // namespace Core
