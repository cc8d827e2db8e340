#pragma once

#include <string>

namespace Engine {

/// A fresh folder that is removed with all that it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

} // namespace Engine
