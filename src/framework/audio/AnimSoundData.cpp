#include "framework/audio/AnimSoundData.h"

#include "engine/core/Random.h"

namespace Core {

std::optional<std::string_view> DrawClip(std::span<const std::string> paths, float chance) {
    Engine::Random& random = Engine::Random::Get();
    if (paths.empty() || random.Value() > chance) {
        return std::nullopt;
    }
    return paths[random.Range(0, static_cast<int>(paths.size()))];
}

} // namespace Core
