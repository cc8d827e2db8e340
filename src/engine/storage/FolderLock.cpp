#include "engine/storage/FolderLock.h"

#include "engine/core/Error.h"
#include "engine/core/Quote.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

FolderLock::FolderLock(const std::string& folder) {
    if (access(folder.c_str(), W_OK) == 0) {
        // Closed on exec, or a browser opened for a link would hold the lock after the game has quit.
        m_Descriptor = open((folder + "/game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    }
    if (m_Descriptor < 0) {
        Fail("cannot write to the data folder {}: {}", Quote(folder), std::strerror(errno));
    }
    if (flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(m_Descriptor);
        if (reason == EWOULDBLOCK) {
            Fail("the game is already running with the data folder {}; close it first", Quote(folder));
        }
        Fail("cannot lock the data folder {}: {}", Quote(folder), std::strerror(reason));
    }
}

FolderLock::~FolderLock() {
    close(m_Descriptor);
}

} // namespace Engine
