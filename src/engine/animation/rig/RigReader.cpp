/*
 * Merges what several files say about the same names. `Collect` gathers one section into
 * definitions, whose layers stand base first, and `Definition::Find` reads them from the back.
 * `SpriteNames` numbers the sprites and layers in the order in which they are first named.
 */
#include "engine/animation/rig/RigReader.h"

#include "engine/animation/Names.h"

#include <fmt/core.h>

namespace Engine::RigReader {
namespace {

/// Also bounds the recursion along parents and along animations that build on each other.
constexpr std::size_t MostEntries = 500;

} // namespace

std::optional<Json> Definition::Find(std::string_view key) const {
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        // Asks about the type first because `Json::Find` throws on anything but an object. A
        // member that is null still counts as found and hides the base's.
        if (std::optional<Json> member = layer->IsObject() ? layer->Find(key) : std::nullopt) {
            return member;
        }
    }
    return std::nullopt;
}

float SpriteNames::Read(const Json& json) {
    if (json.IsNull()) {
        return 0.0f;
    }
    // A slash marks a whole sprite path; a name without one is a layer, which each skin fills in
    // its own way.
    if (json.AsText().find_first_of("/\\") != std::string::npos) {
        Names::Obtain(m_Names, json.AsText()).path = json;
    }
    return AddLayer(json.AsText(), json);
}

float SpriteNames::AddLayer(std::string_view name, const Json& place) {
    SpriteName& entry = Names::Obtain(m_Names, name);
    if (place.IsInFileOf(m_OwnFile)) {
        entry.ownMention = place;
    }
    // The place in the list plus one, as 0 stands for no sprite: the third name gives 3. Names
    // must therefore keep their order once numbered.
    return static_cast<float>(&entry - m_Names.data() + 1);
}

std::vector<Definition> Collect(const Files& files, std::string_view section) {
    std::vector<Definition> definitions;
    for (const Json& file : files) {
        const std::optional<Json> entries = file.Find(section);
        if (!entries) {
            continue;
        }
        for (const auto& [name, json] : entries->Members()) {
            if (name.empty()) {
                json.Fail("a name must not be empty");
            }
            Names::Obtain(definitions, name).layers.push_back(json);
            // Counts distinct names, so the 501st fails, while a file that adds to a known name
            // costs nothing.
            if (definitions.size() > MostEntries) {
                json.Fail(fmt::format("a rig has at most {} {}", MostEntries, section));
            }
        }
    }
    return definitions;
}

} // namespace Engine::RigReader
