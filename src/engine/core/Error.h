#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Engine {

/// The ordinary error: a broken contract or bad input. Its message says where and what.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Engine
