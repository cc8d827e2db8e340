#pragma once

#include <cstdint>
#include <optional>

namespace Playtest {

/// Notices a battle that cannot go on.
class Watchdog {
public:
    /// An `Error` that says what is on the screen when nothing has changed for a minute of frames, or when one wave has
    /// lasted for ten.
    void Check();

private:
    struct Progress {
        int wave = 0;
        float wood = 0.0f;
        float enemyHealth = 0.0f;

        friend bool operator==(const Progress&, const Progress&) = default;
    };

    std::optional<Progress> m_Last;
    std::int64_t m_LastChange = 0;
    std::int64_t m_WaveBegin = 0;
};

} // namespace Playtest
