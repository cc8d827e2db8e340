#include "framework/audio/AnimSoundData.h"

#include "engine/core/Facility.h"
#include "engine/core/Random.h"

namespace Core {
namespace {

/// Whether a cue sounds, and which of its clips, never changes a battle: a new sound or tune would otherwise deal every
/// later drop and spawn differently. It starts from the game's seed, so that each launch hears its own order of cues.
struct SoundDraws : Engine::RandomSource, Engine::Facility<SoundDraws> {
    SoundDraws() : RandomSource(Engine::Random::Get().DerivedSeed(0x736f756e64735eedu)) {}
};

} // namespace

std::optional<std::string_view> DrawClip(std::span<const std::string> paths, float chance) {
    Engine::RandomSource& random = SoundDraws::Get();
    if (paths.empty() || random.Value() > chance) {
        return std::nullopt;
    }
    return paths[random.Range(0, static_cast<int>(paths.size()))];
}

} // namespace Core
