#pragma once

#include "engine/assets/Content.h"

#include <filesystem>

/// The bytes of a file in `tests/data/`, which is found through the build's link to the content beside it.
inline std::string SampleFile(std::string_view name) {
    return Engine::ReadFile(std::filesystem::canonical(Engine::InstallFolder() + "/content") / "../tests/data" / name);
}
