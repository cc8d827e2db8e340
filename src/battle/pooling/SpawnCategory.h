#pragma once

#include "engine/core/Enum.h"

/// `Health` holds the health bars and the towers' level labels.
enum class SpawnCategory { None = -1, Tower = 0, Ally = 1, Enemy = 2, Bullet = 3, Health = 4 };
BOOST_DESCRIBE_ENUM(SpawnCategory, None, Tower, Ally, Enemy, Bullet, Health)
