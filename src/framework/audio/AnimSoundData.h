#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A sound cue.
struct AnimSoundData {
    /// The cue's name: that of an animation, or a fixed one such as "Merge".
    std::string anim;
    /// Clips, of which one is drawn each time.
    std::vector<std::string> paths;
    /// The chance, from 0 to 1, that a request plays the cue.
    float rate = 0.0f;
    /// The animation event on which it plays.
    std::string data = "audio";
};

namespace Core {

/// With the given chance, one of `paths` at random. None otherwise, and when there are no paths.
std::optional<std::string_view> DrawClip(std::span<const std::string> paths, float chance);

} // namespace Core
