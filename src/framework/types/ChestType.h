/*
 * Two kinds of chest, numbered from 0, and -1 for none.
 */
#pragma once

#include "engine/core/Enum.h"

enum class ChestType { None = -1, Silver = 0, Golden = 1 };
BOOST_DESCRIBE_ENUM(ChestType, None, Silver, Golden)
