#pragma once

#include "engine/assets/Content.h"

#include <filesystem>

/// The bytes of a sample file beside the tests that use it, named from `tests/`, such as "engine/audio/Tone.ogg". The
/// folder is found through the build's link to the content beside it.
inline std::string SampleFile(std::string_view path) {
    return Engine::ReadFile(std::filesystem::canonical(Engine::InstallFolder() + "/content") / "../tests" / path);
}
