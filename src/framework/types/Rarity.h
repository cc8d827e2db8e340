#pragma once

#include "engine/core/Enum.h"

/// Where a table holds one entry for each rarity, the number is the entry's position.
enum class Rarity { Normal = 0, Rare = 1, Epic = 2, Legendary = 3 };
BOOST_DESCRIBE_ENUM(Rarity, Normal, Rare, Epic, Legendary)
