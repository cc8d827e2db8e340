/*
 * Lays out the active children of a grid and pops them in one after another. `Play` shrinks them
 * to nothing, sizes the grid for their number and starts the `Reveal` routine, which scales each
 * one back up.
 */
#include "player/rewards/SlotReveal.h"

#include "engine/scene/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/layout/GridLayout.h"

#include <algorithm>

using Engine::Vec2;

namespace {

constexpr float PopSeconds = 0.3f;

int DividedRoundingUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

} // namespace

void SlotReveal::Describe(Engine::Schema<SlotReveal>& schema) {
    schema.Required("cellSizes", &SlotReveal::m_CellSizes);
    schema.Field("delay", &SlotReveal::m_Delay);
    schema.Field("interval", &SlotReveal::m_Interval);
    schema.Field("effect", &SlotReveal::m_Effect);
    schema.Operation("Play", &SlotReveal::Play);
}

void SlotReveal::OnValidate() const {
    RequireComponent<Engine::GridLayout>();
    if (m_CellSizes.empty()) {
        Engine::Fail(R"("cellSizes" is empty)");
    }
}

void SlotReveal::Play() {
    Slots slots;
    for (const auto& child : GetObject().Children()) {
        // Slots just dropped by `DestroySlots` are inactive but still children until the frame
        // ends. Counting them would make the grid too small-celled.
        if (child->IsActive()) {
            child->SetLocalScale(Vec2(0.0f));
            slots.emplace_back(*child);
        }
    }
    // At least 1, since a count of 0 would give no rows and `FitGrid` divides by the rows.
    FitGrid(std::max(static_cast<int>(slots.size()), 1));
    m_Revealing.Stop();
    m_Revealing = StartRoutine(Reveal(std::move(slots)));
}

void SlotReveal::FitGrid(int count) const {
    const int rows = DividedRoundingUp(count, static_cast<int>(m_CellSizes.size()));
    // With four cell sizes and five slots there are 2 rows, then 3 columns, so the rows hold 3 and
    // 2 instead of 4 and 1. The columns never exceed the number of sizes, which keeps the index
    // below in range.
    const int columns = DividedRoundingUp(count, rows);
    auto& grid = RequireComponent<Engine::GridLayout>();
    grid.SetColumns(columns);
    grid.SetCellSize(Vec2(m_CellSizes[static_cast<std::size_t>(columns - 1)]));
}

Engine::Routine SlotReveal::Reveal(Slots slots) {
    co_await Engine::RealSeconds(m_Delay);
    for (const Engine::Ref<Engine::Object>& slot : slots) {
        // A slot may be gone by the time its turn comes. It is passed over without costing an
        // interval.
        if (!slot) {
            continue;
        }
        Engine::Tween::Scale(*slot, Vec2(1.0f), PopSeconds).SetEase(Engine::Ease::OutBack).SetRealTime();
        if (m_Effect) {
            Engine::Instantiate(m_Effect, {.parent = &*slot});
        }
        co_await Engine::RealSeconds(m_Interval);
    }
}
