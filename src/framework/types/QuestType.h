/*
 * Three kinds of quest; zero means `Player`, not `None`.
 */
#pragma once

#include "engine/core/Enum.h"

enum class QuestType { None = -1, Player = 0, Daily = 1, Achievement = 2 };
BOOST_DESCRIBE_ENUM(QuestType, None, Player, Daily, Achievement)
