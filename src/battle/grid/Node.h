#pragma once

#include "engine/core/Math.h"

enum class NodeType { Ally, Enemy };

/// Where one cell of the grid lies, and what it allows.
struct Node {
    Engine::Vec2 Position() const { return {XCoord, YCoord}; }

    /// The lanes' cells are numbered column by column, and the queue's come after them.
    int Id = 0;

    /// The column, and the row from the top: a lane, or else the queue.
    int X = 0;
    int Y = 0;

    /// Its centre, in the world.
    float XCoord = 0.0f;
    float YCoord = 0.0f;

    /// A tower sends out units from here: it is an ally cell of a lane.
    bool Spawnable = false;

    /// It is open. No cell is before the first lane check.
    bool Unlockable = false;
};
