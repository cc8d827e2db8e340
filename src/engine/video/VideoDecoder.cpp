#include "engine/video/VideoDecoder.h"

#include "engine/core/Error.h"
#include "engine/core/SharedLibrary.h"

namespace Engine {

namespace {

constexpr std::string_view Plugin = "video_decoder";

} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& file) {
    const auto open = SharedLibrary(Plugin).Find<decltype(EngineOpenVideo)>("EngineOpenVideo");
    return std::unique_ptr<VideoDecoder>(open(file.c_str()));
}

void VideoDecoder::Prepare() {
    try {
        [[maybe_unused]] const SharedLibrary plugin(Plugin);
    } catch (const Error&) {
    }
}

} // namespace Engine
