#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// An open MP4 file. The implementation is a plugin, because its libraries take 45 ms to load and most runs of the
/// game show no video. Whatever is wrong with the file is an `Error`. One thread at a time may use a decoder.
class VideoDecoder {
public:
    struct Info {
        Int2 size{0};
        /// In seconds.
        double length = 0.0;
        std::optional<double> soundLength;
    };

    /// Its bytes last until the next call to the decoder.
    struct Frame {
        /// When it begins to show, in seconds.
        double time = 0.0;
        Texture::Plane y;
        Texture::Plane u;
        Texture::Plane v;
    };

    struct Sound {
        /// From -1 to 1, with the channels interleaved.
        std::vector<float> samples;
        int channels = 0;
        int rate = 0;
    };

    /// Reads the headers, and decodes nothing yet. Any thread may open one.
    static std::unique_ptr<VideoDecoder> Open(const std::string& file);

    /// Starts loading the plugin on a thread of its own, so that the first video waits for it less or not at all. A
    /// plugin that cannot be loaded is left to `Open` to report.
    static void Prepare();

    virtual ~VideoDecoder() = default;

    virtual Info GetInfo() const = 0;

    /// The next picture in the order of showing, or none after the last.
    virtual std::optional<Frame> Next() = 0;

    /// Goes back or ahead to the last key frame at or before this time, from which `Next` goes on.
    virtual void Seek(double seconds) = 0;

    /// All of the first sound track, which must exist.
    virtual Sound DecodeSound() const = 0;
};

/// The plugin's entry point. The caller owns the decoder.
extern "C" VideoDecoder* EngineOpenVideo(const char* file);

} // namespace Engine
