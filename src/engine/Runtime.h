#pragma once

#include "engine/time/DateTime.h"

#include <glm/ext/vector_int2.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct RuntimeConfig {
    /// The first that has a file wins. Empty means the content beside the program.
    std::vector<std::string> contentFolders;

    /// The player's data folder, which must exist.
    std::string dataFolder;

    std::uint64_t seed = 0;

    /// Where the `VirtualClock` starts.
    DateTime clockStart{2026, 3, 1, 12};

    /// In pixels, until a window tells the `Screen` otherwise.
    glm::ivec2 windowSize{540, 960};
};

/// One run of the engine, without a window: it owns every facility and steps the frames. There is one at a time.
class Runtime {
public:
    explicit Runtime(const RuntimeConfig& config);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Quits properly: the quit callback, then the scene, then the long-lived objects, then the facilities.
    ~Runtime();

    /// One whole frame but for drawing. While the application is paused, no time passes for the game.
    void Step(float realSeconds);

    /// As `Application::SetPaused` and `SetFocused`, but the components hear of it inside the call. Between frames
    /// only.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

private:
    void StepGame(float realSeconds);
    void StepCover(float realSeconds);

    /// Ends the facilities also when the constructor fails half-way.
    struct FacilityOwner {
        ~FacilityOwner();
    };

    FacilityOwner m_Facilities;
};

} // namespace Engine
