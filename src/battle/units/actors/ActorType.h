/*
 * Sorts actors into kinds and describes the enumerators for reflection.
 */
#pragma once

#include "engine/core/Enum.h"

enum class ActorType { None = -1, Tower = 0, Ally = 1, Enemy = 2, Fence = 3, Hero = 4 };
BOOST_DESCRIBE_ENUM(ActorType, None, Tower, Ally, Enemy, Fence, Hero)
