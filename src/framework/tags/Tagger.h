#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Json;
struct FieldContext;
} // namespace Engine

namespace Core {

/// The tags of a battle object, compared exactly. In a template it is a list of texts.
class Tagger {
public:
    Tagger() = default;
    explicit Tagger(std::span<const std::string> tags);

    /// In the order added, each one once.
    const std::vector<std::string>& Tags() const { return m_Tags; }

    void AddTag(std::string_view tag);
    void RemoveTag(std::string_view tag);

    bool HasTag(std::string_view tag) const;

    /// True for no tags at all.
    bool HasAllOfTags(std::span<const std::string> tags) const;
    bool HasTags(std::span<const std::string> tags) const { return HasAllOfTags(tags); }

    bool HasAnyOfTags(std::span<const std::string> tags) const;

    void Read(const Engine::Json& json, const Engine::FieldContext& context);

private:
    /// An object has a handful, which are searched faster than they are hashed.
    std::vector<std::string> m_Tags;
};

} // namespace Core
