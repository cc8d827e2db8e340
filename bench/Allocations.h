#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

/// How often this thread has called `operator new`.
std::int64_t AllocationCount();

/// Runs `frame` once an iteration, and reports under "allocations" how often it called `operator new` on average.
template <class Frame>
void TimeCountingAllocations(benchmark::State& state, Frame&& frame) {
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        frame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
