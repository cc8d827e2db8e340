#include "framework/audio/AnimSoundData.h"

#include "engine/core/Facility.h"
#include "engine/core/Random.h"

namespace Core {
namespace {

/// Whether a cue sounds, and which of its clips, never changes a battle: a new sound or tune would otherwise deal every
/// later drop and spawn differently.
struct SoundDraws : Engine::RandomSource, Engine::Facility<SoundDraws> {};

} // namespace

std::optional<std::string_view> DrawClip(std::span<const std::string> paths, float chance) {
    Engine::RandomSource& random = SoundDraws::Get();
    if (paths.empty() || random.Value() > chance) {
        return std::nullopt;
    }
    return paths[random.Range(0, static_cast<int>(paths.size()))];
}

} // namespace Core
