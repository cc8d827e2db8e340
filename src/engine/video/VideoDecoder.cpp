/*
 * Loads the decoder plugin on a background thread once, and makes decoders through its entry
 * point. Open waits for that thread, whether Prepare has started it or not.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/core/Error.h"
#include "engine/core/SharedLibrary.h"

#include <future>

namespace Engine {

namespace {

constexpr std::string_view Plugin = "video_decoder";

void LoadPlugin() {
    try {
        [[maybe_unused]] const SharedLibrary plugin(Plugin);
    } catch (const Error&) {
    }
}

/// Started once a process, by whichever comes first: `Prepare` or the first video.
const std::shared_future<void>& PluginLoading() {
    static const std::shared_future<void> loading = std::async(std::launch::async, LoadPlugin).share();
    return loading;
}

} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& file) {
    PluginLoading().wait();
    const auto open = SharedLibrary(Plugin).Find<decltype(EngineOpenVideo)>("EngineOpenVideo");
    return std::unique_ptr<VideoDecoder>(open(file.c_str()));
}

void VideoDecoder::Prepare() {
    PluginLoading();
}

} // namespace Engine
