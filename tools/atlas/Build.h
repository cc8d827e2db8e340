#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Atlas {

/// Brings `output` up to date with `art`, each of whose folders is one atlas: packs those whose pictures changed or
/// whose files are missing, and removes those whose folder is gone. Returns the names of the ones it packed.
///
/// Throws an `Error` at the first bad picture, and leaves that atlas's files as they were.
std::vector<std::string> BuildAtlases(const std::filesystem::path& art, const std::filesystem::path& output);

} // namespace Atlas
