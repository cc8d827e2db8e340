#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

namespace Atlas {

/// A fault for the artist to mend: one line that starts with the file's name.
class Error final : public std::runtime_error {
public:
    template <class... Args>
    Error(const std::filesystem::path& file, fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(file.string() + ": " + fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace Atlas
