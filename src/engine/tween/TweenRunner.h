#pragma once

#include "engine/core/Facility.h"

#include <memory>
#include <vector>

namespace Engine {

namespace Detail {
class Playback;
} // namespace Detail

/// Owns the tweens, and steps them in the order in which they were made.
class TweenRunner : public Facility<TweenRunner> {
public:
    void Add(std::shared_ptr<Detail::Playback> playback) { m_Playbacks.push_back(std::move(playback)); }
    int Count() const;
    void Update();

private:
    std::vector<std::shared_ptr<Detail::Playback>> m_Playbacks;
};

} // namespace Engine
