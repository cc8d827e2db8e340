/*
 * Maps the names of object layers and sorting layers to numbers. The built-in entries come first
 * and layers.json adds to them or replaces their numbers; without the file they stand alone.
 * Finding an unknown name gives nullopt, while reading one from JSON fails with a list of the
 * known names.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/Content.h"

namespace Engine {
namespace {

using Names = std::map<std::string, int, std::less<>>;

std::optional<int> FindIn(const Names& names, std::string_view name) {
    const auto found = names.find(name);
    return found == names.end() ? std::nullopt : std::optional(found->second);
}

int ReadFrom(const Names& names, std::string_view kind, const Json& json) {
    if (const std::optional<int> layer = FindIn(names, json.AsText())) {
        return *layer;
    }
    std::vector<std::string_view> known;
    for (const auto& entry : names) {
        known.push_back(entry.first);
    }
    json.FailUnknown(kind, json.AsText(), known);
}

} // namespace

Layers::Layers() {
    const std::optional<Json> file = Content::Get().ReadJson("layers.json");
    if (!file) {
        return;
    }
    file->AllowKeys({"objects", "sorting"});
    for (const auto& [name, number] : (*file)["objects"].Members()) {
        // `Of` gives an empty mask outside the range, so 31 passes while 32 and -1 fail.
        if (LayerMask::Of(number.AsInt()) == LayerMask()) {
            number.Fail(fmt::format("expected a layer from 0 to {}", Count - 1));
        }
        m_Objects[name] = number.AsInt();
    }
    for (const auto& [name, rank] : (*file)["sorting"].Members()) {
        m_Sorting[name] = rank.AsInt();
    }
}

std::optional<int> Layers::Find(std::string_view name) const {
    return FindIn(m_Objects, name);
}

std::optional<int> Layers::FindSorting(std::string_view name) const {
    return FindIn(m_Sorting, name);
}

int Layers::Read(const Json& json) const {
    return ReadFrom(m_Objects, "layer", json);
}

int Layers::ReadSorting(const Json& json) const {
    return ReadFrom(m_Sorting, "sorting layer", json);
}

void LayerMask::Read(const Json& json, const FieldContext&) {
    // Cleared first, so that a second read replaces the set. With the built-in numbers, "Default"
    // and "UI" give 1 | 32 = 33.
    bits = 0;
    for (const Json& name : json.Items()) {
        bits |= Of(Layers::Get().Read(name)).bits;
    }
}

} // namespace Engine
