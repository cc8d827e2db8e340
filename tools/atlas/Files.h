/*
 * Reads and writes whole files as bytes, and throws an `Error` that names the file when one will
 * not open or a write fails.
 */
#pragma once

#include "atlas/Error.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Atlas {

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw Error(file, "cannot be read");
    }
    return {std::istreambuf_iterator<char>(stream), {}};
}

inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::ofstream stream(file, std::ios::binary);
    // The flush comes before the test, so a write that fails only when the buffer empties is
    // caught too.
    if (!(stream << text << std::flush)) {
        throw Error(file, "cannot be written");
    }
}

} // namespace Atlas
