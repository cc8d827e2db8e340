/*
 * Answers asset requests from a map keyed by path, while scene requests go straight to the engine.
 */
#include "framework/resources/InternalRes.h"

namespace Core {

std::any InternalRes::Load(std::string_view assetName, Finder find) {
    auto cached = m_AllAssets.find(assetName);
    if (cached == m_AllAssets.end()) {
        // The key holds no type, so the first request for a path decides what later ones find,
        // including a remembered none, until it is unloaded.
        cached = m_AllAssets.emplace(assetName, find(assetName)).first;
    }
    return cached->second;
}

void InternalRes::UnloadAsset(std::string_view assetName) {
    m_AllAssets.erase(std::string(assetName));
}

SceneLoad InternalRes::LoadSceneAsync(std::string_view sceneName, Engine::SceneMode mode) {
    return Engine::Scenes::Get().LoadAsync(sceneName, mode);
}

SceneLoad InternalRes::UnloadSceneAsync(std::string_view sceneName) {
    return Engine::Scenes::Get().UnloadAsync(sceneName);
}

} // namespace Core
