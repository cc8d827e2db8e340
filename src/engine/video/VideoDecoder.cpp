#include "engine/video/VideoDecoder.h"

#include "engine/core/SharedLibrary.h"

namespace Engine {

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& file) {
    const auto open = SharedLibrary("video_decoder").Find<decltype(EngineOpenVideo)>("EngineOpenVideo");
    return std::unique_ptr<VideoDecoder>(open(file.c_str()));
}

} // namespace Engine
