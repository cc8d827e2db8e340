#pragma once

#include "engine/core/Delegate.h"

namespace Core {

/// The framework's callback. It is skipped once its target is gone.
template <class... Values>
using Run = Engine::Delegate<void(Values...)>;

} // namespace Core
