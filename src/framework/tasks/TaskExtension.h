#pragma once

#include "engine/time/Routine.h"

namespace Core::TaskExtension {

/// Lets the routine run on by itself, across scenes too. Its failure is logged as an exception.
inline void DoNotAwait(Engine::Routine task) {
    Engine::StartRoutine(Engine::Lifetime::Process(), std::move(task));
}

} // namespace Core::TaskExtension
