#pragma once

#include "engine/core/Error.h"

#include <exception>
#include <string>

namespace Core {

/// A programming error in the use of the framework.
class CoreException : public Engine::Error {
public:
    explicit CoreException(const std::string& message = "", std::exception_ptr inner = nullptr)
        : Error(message), m_Inner(std::move(inner)) {}

    /// The failure that led to this one, if any.
    const std::exception_ptr& Inner() const { return m_Inner; }

private:
    std::exception_ptr m_Inner;
};

} // namespace Core
