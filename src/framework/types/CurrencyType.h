#pragma once

#include "engine/core/Enum.h"

/// `Silver` is the battle's wood.
enum class CurrencyType { None = -1, Silver = 0, Gold = 1, Gem = 2, SilverKey = 3, GoldenKey = 4 };
BOOST_DESCRIBE_ENUM(CurrencyType, None, Silver, Gold, Gem, SilverKey, GoldenKey)
