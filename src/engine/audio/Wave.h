#pragma once

#include <optional>
#include <span>
#include <string>

namespace Engine {

/// The seconds of sound in a WAV file, from its headers; none when it is no such file or is cut short.
std::optional<double> WaveLength(const std::string& file);

/// A WAV file of these samples, which run from -1 to 1 with their channels interleaved.
std::string EncodeWave(std::span<const float> samples, int channels, int rate);

} // namespace Engine
