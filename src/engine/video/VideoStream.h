#pragma once

#include "engine/video/VideoDecoder.h"

#include <array>
#include <compare>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {

/// A video's pictures, decoded in the order of showing on a thread of their own, a few ahead of the one shown and on
/// into the next lap, so that drawing a frame seldom waits for one and never decodes. Opening the file happens on that
/// thread too.
class VideoStream {
public:
    /// A time in the stream: the lap, counted from 0, and the seconds into it.
    struct Moment {
        int lap = 0;
        double seconds = 0.0;

        friend auto operator<=>(const Moment&, const Moment&) = default;
    };

    /// Tightly packed: full-size luma, then chroma at half the size rounded up.
    struct Picture {
        Moment shows;
        std::array<std::vector<std::uint8_t>, 3> planes;
    };

    /// Starts opening the file.
    explicit VideoStream(std::string file);
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;
    /// Waits for the picture being decoded, if any.
    ~VideoStream();

    /// Waits until the file is open. An `Error` with the reason when it cannot be.
    const VideoDecoder::Info& Info();

    /// The picture that shows at this moment, waiting for it when it is not decoded yet; null when that is still the
    /// one last answered, which lasts until the next call. A moment before the last one asked for, or far beyond the
    /// pictures decoded, starts decoding there. An `Error` when the file cannot be decoded.
    const Picture* At(Moment moment);

private:
    /// Enough for the time a frame takes to draw to vary, and few enough for their memory not to count.
    static constexpr std::size_t Ahead = 3;
    /// In seconds. Beyond it, seeking is cheaper than decoding every picture that nobody sees.
    static constexpr double LongestCatchUp = 1.0;

    void Decode(const std::string& file);
    void DecodeAhead(VideoDecoder& decoder, std::unique_lock<std::mutex>& lock);
    double Distance(Moment from, Moment to) const;

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_IsStopping = false;
    std::optional<VideoDecoder::Info> m_Info;
    std::optional<std::string> m_Failure;
    /// After the shown one, in the order of showing.
    std::deque<Picture> m_Ahead;
    /// Each seek starts a new one, so that pictures of an earlier one are dropped.
    int m_Generation = 0;
    Moment m_SeekTo;

    // The main thread's own.
    std::optional<Picture> m_Shown;
    Moment m_LastAsked;

    std::thread m_Thread;
};

} // namespace Engine
