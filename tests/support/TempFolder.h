#pragma once

#include "engine/platform/ScratchFolder.h"

#include <string_view>

/// A fresh folder for a test's files.
class TempFolder {
public:
    const std::string& Path() const { return m_Folder.Path(); }

    /// Makes the folders on the way.
    void Write(std::string_view file, std::string_view bytes) const;

private:
    Engine::ScratchFolder m_Folder;
};
