#pragma once

#include "engine/animation/rig/Rig.h"
#include "engine/assets/Json.h"

/// The steps of `Rig::Load`.
namespace Engine::RigReader {

/// A rig's file and those that it extends, the furthest base first.
using Files = std::vector<Json>;

/// What the files say about one bone, slot, skin or animation, the furthest base first.
struct Definition {
    std::string name;
    std::vector<Json> layers;

    /// The member as the last layer that has it gives it.
    std::optional<Json> Find(std::string_view key) const;
};

/// A layer or a sprite that a slot or a key shows.
struct SpriteName {
    std::string name;
    /// Set when the name is a sprite's whole path, and so the same in every skin.
    std::optional<Json> path;
    /// Where the rig's own file names it, if it does.
    std::optional<Json> ownMention;
};

/// The values of `Channel::Sprite`, in the making.
class SpriteNames {
public:
    explicit SpriteNames(const Json& ownFile) : m_OwnFile(ownFile) {}

    /// A text, or null for no sprite, which is 0.
    float Read(const Json& json);
    float AddLayer(std::string_view name, const Json& place);

    const std::vector<SpriteName>& All() const { return m_Names; }

private:
    Json m_OwnFile;
    std::vector<SpriteName> m_Names;
};

/// The entries of one section of all files, in the order in which they first appear.
std::vector<Definition> Collect(const Files& files, std::string_view section);

void ReadBonesAndSlots(const Files& files, Rig& rig, SpriteNames& sprites);
void ReadAnimations(const Files& files, Rig& rig, SpriteNames& sprites);
void ReadSkins(const Files& files, Rig& rig, const SpriteNames& sprites);

} // namespace Engine::RigReader
