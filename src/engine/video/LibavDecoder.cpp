/*
 * Decodes the pictures and the sound of an MP4 file with libav. A Track owns a demuxer and a codec
 * for one stream: Next takes frames out of the codec and calls Feed for more packets whenever it
 * runs dry. LibavDecoder keeps one Track for the pictures and opens another for the sound, so that
 * decoding the sound doesn't move the place in the pictures. Failures from libav go through Check
 * and become an `Error`.
 */
#include "engine/core/Error.h"
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <array>

namespace Engine {
namespace {

// Makes a deleter of a libav function that takes the address of a pointer, frees the object and
// nulls the pointer. Here that is only the parameter's copy.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const {
        Free(&object);
    }
};

using Demuxer = std::unique_ptr<AVFormatContext, FreeWith<avformat_close_input>>;
using Codec = std::unique_ptr<AVCodecContext, FreeWith<avcodec_free_context>>;
using Packet = std::unique_ptr<AVPacket, FreeWith<av_packet_free>>;
using RawFrame = std::unique_ptr<AVFrame, FreeWith<av_frame_free>>;

// Libav reports errors as negative numbers; zero and above is success.
void Check(int result, std::string_view task) {
    if (result < 0) {
        std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
        av_strerror(result, reason.data(), reason.size());
        Fail("cannot {}: {}", task, reason.data());
    }
}

Demuxer OpenMp4(const std::string& file) {
    // Naming the format keeps a playlist in disguise from leading to other files or to the network.
    AVFormatContext* demuxer = nullptr;
    // The "file:" prefix keeps a colon in the path from being read as the end of a protocol's
    // name. On failure libav frees the context itself, so there is nothing to own until the call
    // has succeeded.
    Check(avformat_open_input(&demuxer, ("file:" + file).c_str(), av_find_input_format("mp4"), nullptr),
          "open it as MP4");
    return Demuxer(demuxer);
}

const AVStream* FirstStream(const AVFormatContext& demuxer, AVMediaType type) {
    for (const AVStream* stream : std::span(demuxer.streams, demuxer.nb_streams)) {
        // An unknown duration is a negative number in libav, so this passes over it as well as
        // zero. VideoPlayer divides by the length of the pictures and relies on this.
        if (stream->codecpar->codec_type == type && stream->duration > 0) {
            return stream;
        }
    }
    return nullptr;
}

double Seconds(const AVStream& stream, std::int64_t ticks) {
    return static_cast<double>(ticks) * av_q2d(stream.time_base);
}

/// The decoded frames of a file's first track of one type, in the order of showing.
class Track {
public:
    Track(const std::string& file, AVMediaType type)
        : m_Demuxer(OpenMp4(file)), m_Stream(FirstStream(*m_Demuxer, type)) {
        if (!m_Stream) {
            Fail("it has no {} track", av_get_media_type_string(type));
        }
        const AVCodec* codec = avcodec_find_decoder(m_Stream->codecpar->codec_id);
        if (!codec) {
            Fail("there is no decoder for {}", avcodec_get_name(m_Stream->codecpar->codec_id));
        }
        m_Codec.reset(avcodec_alloc_context3(codec));
        Check(avcodec_parameters_to_context(m_Codec.get(), m_Stream->codecpar), "set up the decoder");
        // Tells the decoder the unit of the packets' timestamps.
        m_Codec->pkt_timebase = m_Stream->time_base;
        Check(avcodec_open2(m_Codec.get(), codec, nullptr), "start the decoder");
    }

    const AVFormatContext& File() const { return *m_Demuxer; }
    const AVStream& Stream() const { return *m_Stream; }
    double TimeOf(const AVFrame& frame) const { return Seconds(*m_Stream, frame.best_effort_timestamp); }

    /// Null at the end.
    RawFrame Next() {
        RawFrame frame(av_frame_alloc());
        int result = 0;
        // A packet may yield no frame or several, so frames are taken until the codec asks for
        // input. Feed therefore sends only to a codec that is ready to accept a packet.
        while ((result = avcodec_receive_frame(m_Codec.get(), frame.get())) == AVERROR(EAGAIN)) {
            Feed();
        }
        if (result == AVERROR_EOF) {
            return nullptr;
        }
        Check(result, "decode a frame");
        return frame;
    }

    /// To the last key frame at or before this time.
    void Seek(double seconds) {
        // Seeking counts in the stream's own ticks: at a time base of 1/12800, 2.5 seconds are
        // 32000.
        const auto ticks = static_cast<std::int64_t>(seconds / av_q2d(m_Stream->time_base));
        Check(av_seek_frame(m_Demuxer.get(), m_Stream->index, ticks, AVSEEK_FLAG_BACKWARD), "seek");
        // Drops the frames still held from the old place. It also ends the draining that Feed
        // starts at the end of the file; without it Next would go on returning null after a seek.
        avcodec_flush_buffers(m_Codec.get());
    }

private:
    void Feed() {
        const Packet packet(av_packet_alloc());
        const int result = av_read_frame(m_Demuxer.get(), packet.get());
        if (result == AVERROR_EOF) {
            // A null packet starts draining, which brings out the frames that the codec held back
            // for reordering.
            Check(avcodec_send_packet(m_Codec.get(), nullptr), "decode the last frames");
            return;
        }
        Check(result, "read on");
        // Packets of other streams are dropped, and the loop in Next calls again.
        if (packet->stream_index == m_Stream->index) {
            Check(avcodec_send_packet(m_Codec.get(), packet.get()), "decode a frame");
        }
    }

    // The order matters: m_Stream points into the demuxer's memory, and it is set from m_Demuxer
    // in the constructor's initialisers, which run in the order of declaration.
    Demuxer m_Demuxer;
    const AVStream* m_Stream;
    Codec m_Codec;
};

class LibavDecoder final : public VideoDecoder {
public:
    // The track opens m_File, not the parameter, which has been moved from by then; so m_File must
    // be declared before m_Pictures.
    explicit LibavDecoder(std::string file) : m_File(std::move(file)), m_Pictures(m_File, AVMEDIA_TYPE_VIDEO) {}

    Info GetInfo() const override {
        const AVStream& pictures = m_Pictures.Stream();
        const AVStream* sound = FirstStream(m_Pictures.File(), AVMEDIA_TYPE_AUDIO);
        return {.size = Size(),
                .length = Seconds(pictures, pictures.duration),
                .soundLength = sound ? std::optional(Seconds(*sound, sound->duration)) : std::nullopt};
    }

    std::optional<Frame> Next() override {
        // Assigning frees the frame before, and with it the bytes that the last answer's planes
        // point to.
        m_Shown = m_Pictures.Next();
        if (!m_Shown) {
            return std::nullopt;
        }
        return PlanesOf(*m_Shown);
    }

    void Seek(double seconds) override {
        m_Shown.reset();
        m_Pictures.Seek(seconds);
    }

    Sound DecodeSound() const override {
        Track track(m_File, AVMEDIA_TYPE_AUDIO);
        Sound sound;
        while (const RawFrame frame = track.Next()) {
            // This format is floats with a plane for each channel, which is what the cast below
            // relies on.
            if (frame->format != AV_SAMPLE_FMT_FLTP) {
                Fail("its sound must be AAC");
            }
            sound.channels = frame->ch_layout.nb_channels;
            sound.rate = frame->sample_rate;
            for (int sample = 0; sample < frame->nb_samples; ++sample) {
                // Interleaves the planes, so that stereo becomes left 0, right 0, left 1, right 1.
                // `extended_data` has all the channels, where `data` has room for eight only.
                for (const std::uint8_t* plane : std::span(frame->extended_data, sound.channels)) {
                    sound.samples.push_back(reinterpret_cast<const float*>(plane)[sample]);
                }
            }
        }
        return sound;
    }

private:
    Int2 Size() const { return {m_Pictures.Stream().codecpar->width, m_Pictures.Stream().codecpar->height}; }

    Frame PlanesOf(const AVFrame& frame) const {
        // Checked for each frame, since a stream can change its size on the way while GetInfo has
        // given out the one from the header.
        if (frame.format != AV_PIX_FMT_YUV420P || Int2(frame.width, frame.height) != Size()) {
            Fail("its pictures must be yuv420p, and all of one size");
        }
        // A line in memory may be longer than the picture is wide, so the line size goes along
        // with the bytes.
        const auto plane = [&frame](int index) { return Texture::Plane{frame.data[index], frame.linesize[index]}; };
        return {m_Pictures.TimeOf(frame), plane(0), plane(1), plane(2)};
    }

    std::string m_File;
    Track m_Pictures;
    /// What the last answer's planes point into.
    RawFrame m_Shown;
};

} // namespace

VideoDecoder* EngineOpenVideo(const char* file) {
    // Every failure reaches the game's own log as an `Error`. Set once: files are opened on more than one thread, and
    // a decoder at work reads the level.
    [[maybe_unused]] static const bool isQuiet = (av_log_set_level(AV_LOG_QUIET), true);
    return new LibavDecoder(file);
}

} // namespace Engine
