#pragma once

#include <string>

namespace Engine {

/// Keeps every other game out of a data folder. The system lifts the lock however the process ends.
class FolderLock {
public:
    /// An `Error`, worded for the player, when the folder cannot be written or is locked already.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int m_Descriptor = -1;
};

} // namespace Engine
