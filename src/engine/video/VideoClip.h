#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

/// A video file as an asset: what its headers say, and its sound as a clip that is decoded when it is first heard.
struct VideoClip {
    /// "Offer_0.mp4" is `videos/Offer_0.mp4` in the content folder. Get it through `Assets`.
    static std::unique_ptr<VideoClip> Load(const std::string& path);

    /// On the disk.
    std::string file;
    VideoDecoder::Info info;
    std::optional<AudioClip> sound;
};

} // namespace Engine
