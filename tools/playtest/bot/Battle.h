#pragma once

#include <limits>
#include <vector>

class GridNodeBase;

/// What the bot reads off the battle. All but `IsOn` are an `Error` outside one.
namespace Playtest::Battle {

bool IsOn();

/// From 0: the one that is running, or else the next.
int Wave();

bool IsFast();
float Wood();

/// There is wood and room for another tower.
bool CanBuy();

/// Those on which a tower may stand: the lanes from the top, then the queue.
std::vector<const GridNodeBase*> OpenCells();

struct Threat {
    int enemies = 0;
    float health = 0.0f;

    /// From the fence, in world units.
    float nearest = std::numeric_limits<float>::infinity();
};

Threat MeasureThreat();

} // namespace Playtest::Battle
