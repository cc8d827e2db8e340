/*
 * Writes a test's files by path within its folder, replacing a file that already exists.
 */
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

void TempFolder::Write(std::string_view file, std::string_view bytes) const {
    const fs::path path = fs::path(Path()) / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}
