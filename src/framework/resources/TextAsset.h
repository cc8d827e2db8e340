#pragma once

#include "engine/assets/Content.h"

#include <memory>

namespace Core {

/// Any file of the content folder, as it is. Its asset path includes the extension.
struct TextAsset {
    static std::unique_ptr<TextAsset> Load(const std::string& path) {
        std::optional<std::string> contents = Engine::Content::Get().Read(path);
        return contents ? std::make_unique<TextAsset>(std::move(*contents)) : nullptr;
    }

    std::string text;
};

} // namespace Core
