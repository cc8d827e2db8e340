/*
 * Makes a temporary folder with a unique name and deletes it again on destruction.
 */
#include "engine/platform/ScratchFolder.h"

#include "engine/core/Error.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace Engine {

ScratchFolder::ScratchFolder() : m_Path(std::filesystem::temp_directory_path() / "timberhold-XXXXXX") {
    // mkdtemp fills in the X's in place, so m_Path becomes the real name.
    if (!mkdtemp(m_Path.data())) {
        Fail("cannot make {}: {}", m_Path, std::strerror(errno));
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

} // namespace Engine
