/*
 * Keeps a table from names to class descriptions, for content to look classes up in.
 */
#include "engine/scene/schema/ClassRegistry.h"

namespace Engine {

void ClassRegistry::Add(std::string_view name, const ClassInfo& info) {
    // Registering the same class again under its name is harmless; a different one fails. The
    // table keeps just a view, so the name's characters must outlive it.
    if (m_Classes.try_emplace(name, &info).first->second != &info) {
        Fail(R"(two classes are registered as "{}")", name);
    }
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    const auto found = m_Classes.find(name);
    return found == m_Classes.end() ? nullptr : found->second;
}

const ClassInfo& ClassRegistry::Require(std::string_view name, const Json& place) const {
    const ClassInfo* info = Find(name);
    if (!info) {
        std::vector<std::string_view> names;
        names.reserve(m_Classes.size());
        for (const auto& entry : m_Classes) {
            names.push_back(entry.first);
        }
        place.FailUnknown("class", name, names);
    }
    return *info;
}

} // namespace Engine
