#pragma once

#include "engine/core/Enum.h"

enum class DamageType { PHYSICAL = 0, MAGIC = 1, RAW = 2 };
BOOST_DESCRIBE_ENUM(DamageType, PHYSICAL, MAGIC, RAW)
