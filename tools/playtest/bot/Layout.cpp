#include "playtest/bot/Layout.h"

#include "battle/grid/Grid2D.h"
#include "battle/towers/Tower.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace Playtest {
namespace {

using Cells = std::span<const GridNodeBase* const>;

/// By row, the queue's included.
using Strengths = std::array<float, Grid2D::QueueRow + 1>;

/// How many times stronger each level is than the one before.
constexpr float LevelFactor = 2.2f;

/// A drag that gains less is not worth making.
constexpr float LeastGain = 0.01f;

const Tower* TowerOn(const GridNodeBase& cell) {
    return cell.Filled() ? &cell.Tower()->RequireComponent<Tower>() : nullptr;
}

float StrengthOf(const GridNodeBase& cell) {
    const Tower* tower = TowerOn(cell);
    return tower ? std::pow(LevelFactor, static_cast<float>(tower->Id())) : 0.0f;
}

/// The queue counts for nothing, and a weak lane gains more from a tower than a strong one.
float Worth(const Strengths& rows) {
    return std::accumulate(rows.begin(), rows.begin() + Grid2D::LaneCount, 0.0f,
                           [](float sum, float lane) { return sum + std::sqrt(std::max(lane, 0.0f)); });
}

bool HasTowerToSpare(Cells cells) {
    std::set<int> lanes;
    for (const GridNodeBase* cell : cells) {
        if (cell->Data().Spawnable) {
            lanes.insert(cell->Data().Y);
        }
    }
    return std::ranges::count_if(cells, &GridNodeBase::Filled) > std::ssize(lanes);
}

std::optional<Drag> FindMerge(Cells cells) {
    for (std::size_t first = 0; first < cells.size(); ++first) {
        for (const GridNodeBase* second : cells.subspan(first + 1)) {
            const Tower* stays = TowerOn(*cells[first]);
            if (stays && second->Filled() && stays->IsMergePartner(*TowerOn(*second))) {
                return Drag{second, cells[first]};
            }
        }
    }
    return std::nullopt;
}

/// The move or swap that adds most to the worth.
std::optional<Drag> FindShift(Cells cells) {
    Strengths rows{};
    for (const GridNodeBase* cell : cells) {
        rows.at(cell->Data().Y) += StrengthOf(*cell);
    }
    std::optional<Drag> best;
    float bestWorth = Worth(rows) + LeastGain;
    for (const GridNodeBase* from : cells) {
        for (const GridNodeBase* to : cells) {
            const float carried = StrengthOf(*from) - StrengthOf(*to);
            Strengths after = rows;
            after.at(from->Data().Y) -= carried;
            after.at(to->Data().Y) += carried;
            if (carried > 0.0f && Worth(after) > bestWorth) {
                bestWorth = Worth(after);
                best = {from, to};
            }
        }
    }
    return best;
}

} // namespace

std::optional<Drag> NextDrag(Cells cells) {
    const std::optional<Drag> merge = HasTowerToSpare(cells) ? FindMerge(cells) : std::nullopt;
    return merge ? merge : FindShift(cells);
}

} // namespace Playtest
