/*
 * Tells which kind of reward a `LootParams` describes, or none.
 */
#pragma once

#include "engine/core/Enum.h"

enum class LootType { None = -1, Currency = 0, UnitCard = 1, Stamina = 2 };
BOOST_DESCRIBE_ENUM(LootType, None, Currency, UnitCard, Stamina)
