/*
 * Checks the folders that the game reads and prepares the one that it writes, ending in Fail when
 * either cannot be had.
 */
#include "engine/platform/Folders.h"

#include "engine/assets/Content.h"
#include "engine/core/Quote.h"
#include "engine/storage/StoreFile.h"

#include <SDL.h>

#include <filesystem>

namespace Engine {

namespace fs = std::filesystem;

void RequireContent() {
    std::vector<std::string> folders = Content::Get().Folders();
    folders.push_back(Content::Get().AtlasFolder());
    for (const std::string& folder : folders) {
        // With an error code, a path that cannot be examined counts as missing instead of throwing
        // a filesystem exception.
        if (std::error_code ignored; !fs::is_directory(folder, ignored)) {
            Fail("the game's content is missing: there is no folder {}", folder);
        }
    }
}

std::string DefaultDataFolder(const std::string& program) {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", program.c_str()), &SDL_free);
    if (!folder) {
        Fail("cannot make the data folder: {}", SDL_GetError());
    }
    // SDL ends the path with a separator, and parent_path takes off just that: /a/game/ becomes
    // /a/game.
    return fs::path(folder.get()).parent_path();
}

void OpenDataFolder() {
    StoreFile& store = StoreFile::Get();
    // The call also returns false for a folder that exists already, so only a set error is a
    // failure.
    if (std::error_code error; !fs::create_directories(store.Folder(), error) && error) {
        Fail("cannot write to the data folder {}: {}", Quote(store.Folder()), error.message());
    }
    store.Open();
}

} // namespace Engine
