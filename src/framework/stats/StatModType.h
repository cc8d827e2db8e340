#pragma once

#include "engine/core/Enum.h"

namespace Core {

/// The numbers are also the modifiers' default order. One of any other number has no effect.
enum class StatModType { Flat = 0, PercentAdd = 100, PercentMul = 200 };
BOOST_DESCRIBE_ENUM(StatModType, Flat, PercentAdd, PercentMul)

} // namespace Core
