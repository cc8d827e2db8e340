#pragma once

#include "engine/core/Log.h"

#include <concepts>
#include <exception>
#include <utility>

/// Calls that answer whether they succeeded, and let no failure through.
namespace Core::Runner {

/// A failure's text is logged as an error.
template <class... Values, std::invocable<Values...> Callback>
bool Run(Callback&& run, Values&&... values) {
    try {
        run(std::forward<Values>(values)...);
        return true;
    } catch (const std::exception& failure) {
        Engine::Log::Error("{}", failure.what());
        return false;
    }
}

/// A failure is handed back in `except`, and not logged.
template <class... Values, std::invocable<Values...> Callback>
bool Run(std::exception_ptr& except, Callback&& run, Values&&... values) {
    try {
        run(std::forward<Values>(values)...);
        except = nullptr;
    } catch (...) {
        except = std::current_exception();
    }
    return !except;
}

} // namespace Core::Runner
