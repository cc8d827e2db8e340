#pragma once

#include "engine/scene/Template.h"
#include "framework/core/Module.h"
#include "framework/resources/IRes.h"
#include "framework/resources/SceneEvents.h"

namespace Engine {
struct Sprite;
} // namespace Engine

namespace Core {

class EventMgr;
struct TextAsset;

/// Hands out assets by their path, and loads scenes in the background. A path that names nothing gives none without a
/// message. Every asset load is synchronous: a callback runs inside the call.
class ResMgr final : public Module, public IUpdate {
public:
    template <class T>
    using Callback = Engine::Delegate<void(T)>;

    ResMgr();

    /// An `Error` before the module is initialised.
    IRes& Res() const;

    /// Clears the present back end and replaces it.
    void SetResHelper(std::shared_ptr<IRes> res);

    /// See `IRes` for `T`.
    template <class T>
    T LoadAssetSync(std::string_view assetPath) {
        return Res().LoadAsset<T>(assetPath);
    }

    template <class T>
    void LoadAsset(std::string_view assetPath, const Callback<T>& callback) {
        Res().LoadAsset<T>(assetPath, callback);
    }

    Engine::Template<> LoadGameObjectSync(std::string_view assetPath);
    void LoadGameObject(std::string_view assetPath, const Callback<Engine::Template<>>& callback);

    const TextAsset* LoadTextAssetSync(std::string_view assetPath);
    void LoadTextAsset(std::string_view assetPath, const Callback<const TextAsset*>& callback);

    const Engine::Sprite* LoadSpriteSync(std::string_view assetPath);
    void LoadSprite(std::string_view assetPath, const Callback<const Engine::Sprite*>& callback);

    /// Watches the load, and reports it on the event bus every frame. A scene that is being watched is not loaded
    /// again.
    SceneLoad LoadSceneAsync(std::string_view sceneName, Engine::SceneMode mode);

    /// This load is not watched.
    void LoadSceneAsync(std::string_view sceneName, Engine::SceneMode mode, const Callback<SceneLoad>& callback);

    void OnInit() override;
    void OnUpdate() override;
    void OnClose() override {}

private:
    struct WatchedLoad {
        std::string sceneName;
        SceneLoad operation;
    };

    void ReportLoading(const WatchedLoad& load);
    void ReportLoaded(const WatchedLoad& load);

    std::shared_ptr<EventMgr> m_Event;
    std::shared_ptr<SceneLoadingEventArgs> m_SceneLoadingEventArgs = SceneLoadingEventArgs::Create();
    std::shared_ptr<SceneLoadedEventArgs> m_SceneLoadedEventArgs = SceneLoadedEventArgs::Create();
    std::vector<WatchedLoad> m_SceneAsyncOperations;
    std::shared_ptr<IRes> m_Res;
};

} // namespace Core
