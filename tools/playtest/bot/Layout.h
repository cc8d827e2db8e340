#pragma once

#include <optional>
#include <span>

class GridNodeBase;

namespace Playtest {

struct Drag {
    const GridNodeBase* from = nullptr;
    const GridNodeBase* to = nullptr;
};

/// The next step towards a good layout of these open cells, or none when it is reached: all pairs merged unless a lane
/// would be left bare, the strongest towers out of the queue, and the lanes about equally strong.
std::optional<Drag> NextDrag(std::span<const GridNodeBase* const> cells);

} // namespace Playtest
