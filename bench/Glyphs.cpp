#include "engine/Runtime.h"
#include "engine/text/Font.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

/// Rasterising one glyph of the default font with its outline, as a title's letters are on first use, at the raster
/// size given, which is the largest that the battle's and the menu's titles take.
void GlyphRaster(benchmark::State& state) {
    Runtime runtime({});
    Typeface& typeface = Font::Default().OwnTypeface();
    const auto size = static_cast<int>(state.range(0));
    const std::u32string letters = U"VictoryWave10Defeat";
    std::size_t index = 0;
    for (auto _ : state) {
        const char32_t letter = letters[index++ % letters.size()];
        benchmark::DoNotOptimize(typeface.Rasterize(letter, size, 0));
        benchmark::DoNotOptimize(typeface.Rasterize(letter, size, size / 10));
    }
}

} // namespace

BENCHMARK(GlyphRaster)->Arg(30)->Arg(120)->Unit(benchmark::kMicrosecond);
