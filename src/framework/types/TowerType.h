#pragma once

#include "engine/core/Enum.h"

/// The kind of a tower and of the soldiers that it sends out.
enum class TowerType {
    None = -1,
    Attacker = 0,
    Archer = 1,
    Tanker = 2,
    Magician = 3,
    Spear = 4,
    Lancer = 5,
    Knight = 6
};
BOOST_DESCRIBE_ENUM(TowerType, None, Attacker, Archer, Tanker, Magician, Spear, Lancer, Knight)
