/*
 * Builds a clip from a video's headers and puts off decoding its sound. A missing file gives null,
 * while a file that can't be opened throws.
 */
#include "engine/video/VideoClip.h"

#include "engine/assets/Content.h"
#include "engine/audio/Wave.h"

namespace Engine {

std::unique_ptr<VideoClip> VideoClip::Load(const std::string& path) {
    const std::optional<std::string> file = Content::Get().Locate("videos/" + path);
    if (!file) {
        return nullptr;
    }
    auto clip = std::make_unique<VideoClip>(VideoClip{*file, VideoDecoder::Open(*file)->GetInfo()});
    if (clip->info.soundLength) {
        // The decoder used for the headers is gone by the time this runs, so the function keeps
        // its own copy of the path and opens another.
        clip->sound.emplace(path, static_cast<float>(*clip->info.soundLength), [file = *file] {
            const VideoDecoder::Sound sound = VideoDecoder::Open(file)->DecodeSound();
            return EncodeWave(sound.samples, sound.channels, sound.rate);
        });
    }
    return clip;
}

} // namespace Engine
