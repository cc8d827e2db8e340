#pragma once

#include "framework/resources/IRes.h"

#include <map>

namespace Core {

/// Asks the engine once for each path, and remembers the answer even when it is none.
class InternalRes final : public IRes {
public:
    using IRes::LoadSceneAsync;

    void UnloadAsset(std::string_view assetName) override;
    SceneLoad LoadSceneAsync(std::string_view sceneName, Engine::SceneMode mode) override;
    SceneLoad UnloadSceneAsync(std::string_view sceneName) override;
    void Clear() override { m_AllAssets.clear(); }

private:
    std::any Load(std::string_view assetName, Finder find) override;

    std::map<std::string, std::any, std::less<>> m_AllAssets;
};

} // namespace Core
