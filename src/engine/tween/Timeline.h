#pragma once

#include "engine/tween/Playback.h"

#include <vector>

namespace Engine::Detail {

/// The playback of a `Sequence`.
class Timeline final : public Playback {
public:
    explicit Timeline(TweenOwner owner) : Playback(owner, 0.0) {}

    /// Where what was appended last begins.
    double LastAppended() const { return m_LastAppended; }

    /// Makes room at the end, and answers where that room begins.
    double Append(double seconds);
    void Insert(double start, std::shared_ptr<Playback> playback);

private:
    struct Item {
        double start = 0.0;
        std::shared_ptr<Playback> playback;
        bool isDone = false;
    };

    void Show(float progress) override;
    void PassLoops(std::int64_t loop, std::int64_t count) override;
    void PlayTo(double time);
    void RewindTo(double time);

    /// By their start, and then in the order in which they were added.
    std::vector<Item> m_Items;
    double m_LastAppended = 0.0;
    double m_Time = 0.0;
};

} // namespace Engine::Detail
