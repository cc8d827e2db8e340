/*
 * Finds the sound file behind an asset path and measures it to make a clip. A wrong prefix or an
 * absent file gives null, while a file without a positive length is an error.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Content.h"
#include "engine/audio/Wave.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Engine {
namespace {

constexpr std::string_view PathPrefix = "Audio/";

std::optional<double> OggLength(const std::string& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) {
        return std::nullopt;
    }
    // -1 asks for the whole file, not one of its chained streams. A failure comes back negative,
    // which `Load` refuses.
    const double length = ov_time_total(&ogg, -1);
    ov_clear(&ogg);
    return length;
}

struct Format {
    std::string_view extension;
    std::string_view name;
    std::optional<double> (*measure)(const std::string& file);
};

constexpr Format Formats[] = {{"ogg", "Ogg Vorbis", &OggLength}, {"wav", "WAV", &WaveLength}};

} // namespace

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    if (!path.starts_with(PathPrefix)) {
        return nullptr;
    }
    for (const Format& format : Formats) {
        const std::string place = fmt::format("audio/{}.{}", path.substr(PathPrefix.size()), format.extension);
        // The first format found decides: beside a damaged `.ogg`, a good `.wav` is not tried.
        if (const std::optional<std::string> file = Content::Get().Locate(place)) {
            const double length = format.measure(*file).value_or(0.0);
            if (length <= 0.0) {
                Fail("{}: expected {} sound, found an empty, damaged or other file", place, format.name);
            }
            return std::make_unique<AudioClip>(path.substr(path.rfind('/') + 1), static_cast<float>(length), *file);
        }
    }
    return nullptr;
}

} // namespace Engine
