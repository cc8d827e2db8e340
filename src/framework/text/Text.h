#pragma once

#include "engine/text/Format.h"
#include "framework/core/CoreException.h"

namespace Core::Utility::Text {

/// `Engine::Format` for a format that may be absent, which is a `CoreException`.
template <class... Args>
std::string Format(const char* format, const Args&... args) {
    if (!format) {
        throw CoreException("Format is invalid.");
    }
    return Engine::Format(format, args...);
}

/// The same for a list of values, which may be absent too.
std::string FormatList(const char* format, const std::vector<std::string>* args);

} // namespace Core::Utility::Text
