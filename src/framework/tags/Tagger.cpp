/*
 * Keeps a small list of distinct texts and answers questions about it by linear search. Both the
 * constructor and `Read` fill the list through `AddTag`, which is what keeps duplicates out.
 */
#include "framework/tags/Tagger.h"

#include "engine/scene/schema/FieldCodec.h"
#include "framework/collections/IListExtension.h"

namespace Core {

Tagger::Tagger(std::span<const std::string> tags) {
    for (const std::string& tag : tags) {
        AddTag(tag);
    }
}

void Tagger::AddTag(std::string_view tag) {
    if (!HasTag(tag)) {
        m_Tags.emplace_back(tag);
    }
}

void Tagger::RemoveTag(std::string_view tag) {
    // Removing the first match is enough, because no tag is held twice. The others keep their
    // order.
    if (const auto found = std::ranges::find(m_Tags, tag); found != m_Tags.end()) {
        m_Tags.erase(found);
    }
}

bool Tagger::HasTag(std::string_view tag) const {
    return std::ranges::find(m_Tags, tag) != m_Tags.end();
}

bool Tagger::HasAllOfTags(std::span<const std::string> tags) const {
    return IListExtension::IsSubsetOf(tags, m_Tags);
}

bool Tagger::HasAnyOfTags(std::span<const std::string> tags) const {
    // An empty `tags` gives false here, unlike in `HasAllOfTags`.
    return std::ranges::find_first_of(tags, m_Tags) != tags.end();
}

void Tagger::Read(const Engine::Json& json, const Engine::FieldContext& context) {
    // Read into a local list first, so that an exception while reading leaves the present tags as
    // they were.
    std::vector<std::string> tags;
    Engine::FieldCodec<std::vector<std::string>>::Read(json, tags, context);
    *this = Tagger(tags);
}

} // namespace Core
