#pragma once

#include "engine/render/DrawList.h"

#include <fstream>
#include <string>

namespace Engine {
class Runtime;
}

namespace Playtest {

/// Records what each frame costs the main thread, in CPU time, one tab-separated line a frame after a header:
///
/// - `frame`, counted from 1, and `scene`, the active one after the frame;
/// - `loading`, 1 when the frame carried a scene change forward;
/// - `update_ms`, the whole step but for painting, and `draw_list_ms`, building the frame's draw list as the window
///   would before painting it, which is where text finds or rasterises its glyphs;
/// - `start_s`, when the frame began on the monotonic clock, to cut a profile down to it.
class FrameTimes {
public:
    /// An `Error` when the file cannot be written.
    explicit FrameTimes(const std::string& file);

    void Step(Engine::Runtime& runtime, float seconds);

private:
    std::ofstream m_File;
    std::string m_Name;
    std::int64_t m_Frame = 0;
    Engine::DrawList m_List;
};

} // namespace Playtest
