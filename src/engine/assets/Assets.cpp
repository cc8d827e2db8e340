/*
 * Loads an asset on the first request for its type and normalized path, and answers later requests
 * from the map, a null result included.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Content.h"
#include "engine/core/Quote.h"

namespace Engine {

void* Assets::Cached(std::type_index type, std::string_view path, Loader load) {
    const auto [position, isNew] = m_Entries.try_emplace({type, Content::Normalize(path)});
    // Map entries stay where they are, so this reference survives the insertions of a loader that
    // asks for further assets.
    auto& [key, entry] = *position;
    if (isNew) {
        try {
            entry.asset = load(key.second);
        } catch (...) {
            // Otherwise the entry would stay marked as loading, and the next try would be reported
            // as a cycle.
            m_Entries.erase(position);
            throw;
        }
        entry.isLoading = false;
    } else if (entry.isLoading) {
        Fail("{} needs itself in order to load", Quote(key.second));
    }
    return entry.asset.get();
}

} // namespace Engine
