#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Delegate.h"
#include "engine/core/Quote.h"
#include "engine/scene/Scenes.h"

#include <any>

namespace Core {

using SceneLoad = std::shared_ptr<Engine::SceneOperation>;

/// Where `ResMgr` gets its assets and scenes from. An asset is asked for by the type that a field would hold it in:
/// `Engine::Template<>`, `const Engine::Sprite*`.
class IRes {
public:
    virtual ~IRes() = default;

    /// None when there is no such asset; an `Error` when the path is known as an asset of another type.
    template <class T>
    T LoadAsset(std::string_view assetName) {
        const std::any asset = Load(assetName, &FindInEngine<T>);
        if (asset.has_value() && asset.type() != typeid(T)) {
            Engine::Fail("the asset {} is a {}, not a {}", Engine::Quote(assetName), Engine::TypeName(asset.type()),
                         Engine::TypeName<T>());
        }
        return asset.has_value() ? std::any_cast<T>(asset) : T();
    }

    /// The callback runs inside the call.
    template <class T>
    void LoadAsset(std::string_view assetName, const Engine::Delegate<void(T)>& callback) {
        callback(LoadAsset<T>(assetName));
    }

    virtual void UnloadAsset(std::string_view assetName) = 0;

    /// The scene takes over as soon as it is loaded.
    virtual SceneLoad LoadSceneAsync(std::string_view sceneName, Engine::SceneMode mode) = 0;

    /// The callback runs inside the call.
    void LoadSceneAsync(std::string_view sceneName, Engine::SceneMode mode,
                        const Engine::Delegate<void(SceneLoad)>& callback) {
        callback(LoadSceneAsync(sceneName, mode));
    }

    virtual SceneLoad UnloadSceneAsync(std::string_view sceneName) = 0;

    /// Forgets every asset.
    virtual void Clear() = 0;

protected:
    /// Asks the engine for an asset of the wanted type. None is an empty value.
    using Finder = std::any (*)(std::string_view assetName);

    virtual std::any Load(std::string_view assetName, Finder find) = 0;

private:
    template <class T>
    static std::any FindInEngine(std::string_view assetName) {
        T asset{};
        if constexpr (std::is_pointer_v<T>) {
            asset = Engine::Assets::Get().Find<std::remove_pointer_t<T>>(assetName);
        } else {
            asset = T::Find(assetName);
        }
        return asset ? std::any(asset) : std::any();
    }
};

} // namespace Core
