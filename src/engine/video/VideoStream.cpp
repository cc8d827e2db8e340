/*
 * Decodes a video on a worker thread and hands its pictures over in the order of showing. The
 * constructor starts `Decode`, which opens the file, publishes its info and then keeps `m_Ahead`
 * filled; `At` takes pictures from that queue and redirects the worker through `m_SeekTo` and
 * `m_Generation`. One mutex and one condition variable serve both sides. A failure on the worker
 * is stored, and raised in the caller's next `Info` or `At`.
 */
#include "engine/video/VideoStream.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace Engine {
namespace {

std::array<std::vector<std::uint8_t>, 3> Packed(const VideoDecoder::Frame& frame, Int2 size) {
    const std::array planes{frame.y, frame.u, frame.v};
    std::array<std::vector<std::uint8_t>, 3> packed;
    for (std::size_t index = 0; index < planes.size(); ++index) {
        // Rounding up keeps the last column and row of an odd size: 5 by 3 luma has 3 by 2 chroma.
        const Int2 planeSize = index == 0 ? size : (size + 1) / 2;
        packed[index].resize(static_cast<std::size_t>(planeSize.x) * planeSize.y);
        for (int row = 0; row < planeSize.y; ++row) {
            std::copy_n(planes[index].bytes + static_cast<std::ptrdiff_t>(row) * planes[index].pitch, planeSize.x,
                        packed[index].begin() + static_cast<std::ptrdiff_t>(row) * planeSize.x);
        }
    }
    return packed;
}

} // namespace

// `m_Thread` is declared last, so the members that the worker uses are built before it starts.
VideoStream::VideoStream(std::string file) : m_Thread([this, file = std::move(file)] { Decode(file); }) {}

VideoStream::~VideoStream() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

const VideoDecoder::Info& VideoStream::Info() {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_Info || m_Failure; });
    if (!m_Info) {
        Fail("{}", *m_Failure);
    }
    return *m_Info;
}

const VideoStream::Picture* VideoStream::At(Moment moment) {
    Info();
    std::unique_lock lock(m_Mutex);
    const Moment decoded = !m_Ahead.empty() ? m_Ahead.back().shows : m_Shown ? m_Shown->shows : Moment();
    // In a video of 10 s, from 9.5 in lap 0 to 0.2 in lap 1 is 0.7 s, so the queue runs on across
    // the laps without a seek.
    if (moment < m_LastAsked || Distance(decoded, moment) > LongestCatchUp) {
        ++m_Generation;
        m_SeekTo = moment;
        m_Ahead.clear();
        m_Shown.reset();
        m_Changed.notify_all();
    }
    m_LastAsked = moment;

    bool hasChanged = false;
    for (;;) {
        m_Changed.wait(lock, [this] { return m_Failure || !m_Ahead.empty(); });
        if (m_Failure) {
            Fail("{}", *m_Failure);
        }
        // The shown picture is settled only once a later one is queued. With pictures at 0.00,
        // 0.04 and 0.08, the moment 0.05 takes the first two and stops before the third.
        if (m_Shown && m_Ahead.front().shows > moment) {
            break;
        }
        m_Shown = std::move(m_Ahead.front());
        m_Ahead.pop_front();
        hasChanged = true;
        m_Changed.notify_all();
    }
    return hasChanged ? &*m_Shown : nullptr;
}

void VideoStream::Decode(const std::string& file) {
    try {
        const std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(file);
        const VideoDecoder::Info info = decoder->GetInfo();
        std::unique_lock lock(m_Mutex);
        m_Info = info;
        m_Changed.notify_all();
        DecodeAhead(*decoder, lock);
    } catch (const std::exception& error) {
        // Unwinding has already released the lock of the try block, so this cannot deadlock.
        const std::scoped_lock lock(m_Mutex);
        m_Failure = error.what();
        m_Changed.notify_all();
    }
}

/// Decodes with the lock let go, and keeps a picture only if no seek came meanwhile.
void VideoStream::DecodeAhead(VideoDecoder& decoder, std::unique_lock<std::mutex>& lock) {
    int generation = m_Generation;
    int lap = 0;
    bool isLapEmpty = true;
    for (;;) {
        m_Changed.wait(lock, [&] { return m_IsStopping || generation != m_Generation || m_Ahead.size() < Ahead; });
        if (m_IsStopping) {
            return;
        }
        if (generation != m_Generation) {
            generation = m_Generation;
            const Moment target = m_SeekTo;
            lock.unlock();
            decoder.Seek(target.seconds);
            lap = target.lap;
            isLapEmpty = true;
            lock.lock();
            // Another seek may have come while the lock was off, so the conditions are checked
            // afresh.
            continue;
        }
        lock.unlock();
        std::optional<Picture> picture;
        if (const std::optional<VideoDecoder::Frame> frame = decoder.Next()) {
            picture.emplace(Moment{lap, frame->time}, Packed(*frame, m_Info->size));
            isLapEmpty = false;
        } else if (isLapEmpty) {
            // Otherwise a file without pictures would be rewound for ever.
            Fail("it holds no picture");
        } else {
            decoder.Seek(0.0);
            ++lap;
            isLapEmpty = true;
        }
        lock.lock();
        // A seek during decoding has cleared the queue, and this picture would land in it as a
        // stale one.
        if (picture && generation == m_Generation) {
            m_Ahead.push_back(std::move(*picture));
            m_Changed.notify_all();
        }
    }
}

double VideoStream::Distance(Moment from, Moment to) const {
    return (to.lap - from.lap) * m_Info->length + (to.seconds - from.seconds);
}

} // namespace Engine
