/*
 * Writes the figures that place a state in the run: the frame, the scene, the time scale and the
 * log's error count.
 */
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "playtest/State.h"

#include <nlohmann/json.hpp>

namespace Playtest {

void DescribeFrame(Json& state) {
    state["frame"] = Engine::Time::Frame();
    state["scene"] = Engine::Scenes::Get().ActiveName();
    state["timeScale"] = AsWritten(Engine::Time::Scale());
    state["errors"] = Engine::Log::ErrorCount();
}

} // namespace Playtest
