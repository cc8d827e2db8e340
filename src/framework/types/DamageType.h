#pragma once

#include "engine/core/Enum.h"

enum class DamageType { PHYSICAL = 0, MAGIC = 1, RAW = 2 };
BOOST_DESCRIBE_ENUM(DamageType, PHYSICAL, MAGIC, RAW)

/// How a blow is delivered. Blows over time and reflected ones are never reflected.
enum class MethodType { NONE = 0, MELEE = 1, RANGE = 2, AOE = 3, OVERTIME = 4, REFLECT = 5 };
BOOST_DESCRIBE_ENUM(MethodType, NONE, MELEE, RANGE, AOE, OVERTIME, REFLECT)
