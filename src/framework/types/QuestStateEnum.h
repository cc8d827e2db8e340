/*
 * The states of a quest; a zero-initialised one is `Inactive`.
 */
#pragma once

#include "engine/core/Enum.h"

enum class QuestStateEnum { Inactive = 0, Active = 1, Success = 2, Fail = 3 };
BOOST_DESCRIBE_ENUM(QuestStateEnum, Inactive, Active, Success, Fail)
