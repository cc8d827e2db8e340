#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() : m_Path(fs::temp_directory_path() / "timberhold-XXXXXX") {
    if (!mkdtemp(m_Path.data())) {
        throw std::runtime_error("cannot make " + m_Path);
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

void TempFolder::Write(std::string_view file, std::string_view bytes) const {
    const fs::path path = fs::path(m_Path) / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}
