/*
 * Brackets one runtime step and the building of its draw list with readings of the calling
 * thread's CPU clock, and writes the two differences in milliseconds as a row. Time that this
 * thread spends asleep or waiting is therefore left out of both costs.
 */
#include "playtest/FrameTimes.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/render/ScenePass.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <ctime>

namespace Playtest {
namespace {

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double CpuSeconds() {
    return Seconds(CLOCK_THREAD_CPUTIME_ID);
}

} // namespace

FrameTimes::FrameTimes(const std::string& file) : m_File(file), m_Name(file) {
    m_File << "frame\tscene\tloading\tupdate_ms\tdraw_list_ms\tstart_s\n";
    if (!m_File) {
        Engine::Fail(R"(the frame times cannot be written to "{}")", file);
    }
}

void FrameTimes::Step(Engine::Runtime& runtime, float seconds) {
    Engine::Scenes& scenes = Engine::Scenes::Get();
    // Compared with the count after the step: 7 before and 8 after writes a `loading` of 1, and an
    // equal count writes 0.
    const std::uint64_t stepsBefore = scenes.StepsTaken();
    const double start = Seconds(CLOCK_MONOTONIC);
    const double beforeUpdate = CpuSeconds();
    runtime.Step(seconds);
    const double afterUpdate = CpuSeconds();
    Engine::ScenePass::Get().Draw(m_List);
    const double afterDrawing = CpuSeconds();

    const bool loading = scenes.StepsTaken() != stepsBefore;
    m_File << fmt::format("{}\t{}\t{:d}\t{:.3f}\t{:.3f}\t{:.6f}\n", ++m_Frame, scenes.ActiveName(), loading,
                          (afterUpdate - beforeUpdate) * 1e3, (afterDrawing - afterUpdate) * 1e3, start);
    // The stream buffers its output, so a failed write may show only some frames after the row
    // that met it.
    if (!m_File) {
        Engine::Fail(R"(the frame times cannot be written to "{}")", m_Name);
    }
}

} // namespace Playtest
