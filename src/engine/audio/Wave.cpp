/*
 * Measures WAV files by their headers and builds WAV data in memory. Reading walks the chunks in
 * file order, remembers the format and divides the data chunk's size by the byte rate, so no
 * sample is decoded. Writing nests chunks through one helper, and both directions share the same
 * raw format record.
 */
#include "engine/audio/Wave.h"

#include <bit>
#include <cstdint>
#include <fstream>

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "the records below are copied as they lie in the file");

struct Chunk {
    bool Is(std::string_view name) const { return std::string_view(tag, sizeof(tag)) == name; }

    char tag[4];
    std::uint32_t size;
};

// Sixteen bytes with no padding between the fields, so it can be copied raw in both directions.
struct SampleFormat {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

constexpr std::uint16_t FloatEncoding = 3;

template <class Record>
bool Read(std::istream& stream, Record& record) {
    return static_cast<bool>(stream.read(reinterpret_cast<char*>(&record), sizeof(record)));
}

std::string MakeChunk(std::string_view tag, std::span<const std::byte> body) {
    const auto size = static_cast<std::uint32_t>(body.size());
    return std::string(tag)
        .append(reinterpret_cast<const char*>(&size), sizeof(size))
        .append(reinterpret_cast<const char*>(body.data()), body.size());
}

} // namespace

std::optional<double> WaveLength(const std::string& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff fileSize = stream.tellg();
    stream.seekg(0);

    Chunk chunk{};
    // The second read fills just the four tag bytes, as no size follows "WAVE". A file that did
    // not open fails at the first read.
    if (!Read(stream, chunk) || !chunk.Is("RIFF") || !Read(stream, chunk.tag) || !chunk.Is("WAVE")) {
        return std::nullopt;
    }
    SampleFormat format{};
    while (Read(stream, chunk)) {
        const std::streamoff end = stream.tellg() + std::streamoff{chunk.size};
        if (chunk.Is("fmt ")) {
            // Takes 16 bytes at most; the seek below goes by the chunk's own size and so skips any
            // extension.
            Read(stream, format);
        } else if (chunk.Is("data") && end <= fileSize && format.bytesPerSecond > 0) {
            // The format must have come earlier, as its rate starts at 0. For example, 192000
            // bytes at 384000 a second give 0.5.
            return static_cast<double>(chunk.size) / format.bytesPerSecond;
        }
        // Chunks are padded to an even size.
        stream.seekg(end + chunk.size % 2);
    }
    return std::nullopt;
}

std::string EncodeWave(std::span<const float> samples, int channels, int rate) {
    const auto bytesPerFrame = static_cast<std::uint16_t>(channels * sizeof(float));
    const SampleFormat format{
        .encoding = FloatEncoding,
        .channels = static_cast<std::uint16_t>(channels),
        .rate = static_cast<std::uint32_t>(rate),
        .bytesPerSecond = static_cast<std::uint32_t>(rate) * bytesPerFrame,
        .bytesPerFrame = bytesPerFrame,
        .bitsPerSample = 8 * sizeof(float),
    };
    // The outer size counts "WAVE" and both chunks, 36 bytes plus the samples. Both bodies are
    // even in size, so neither needs padding.
    const std::string body =
        "WAVE" + MakeChunk("fmt ", std::as_bytes(std::span(&format, 1))) + MakeChunk("data", std::as_bytes(samples));
    return MakeChunk("RIFF", std::as_bytes(std::span(body)));
}

} // namespace Engine
