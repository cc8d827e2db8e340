#pragma once

#include "engine/animation/KeyedClip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Json;
struct Sprite;

/// A named event. A rig holds one of each name, so two are compared by address.
struct RigEvent {
    std::string name;
};

struct RigAnimation {
    struct Cue {
        float time = 0.0f;
        const RigEvent* event = nullptr;
    };

    std::string name;
    /// Its targets are the rig's bones, then its slots.
    KeyedClip clip;
    /// In order of time.
    std::vector<Cue> cues;
    /// The seconds over which it takes over from the animation before.
    float fade = 0.1f;
};

struct RigBone {
    std::string name;
    /// None for the root.
    std::optional<int> parent;
    /// In the parent's space. Without one, each skin puts the bone on the pivot of its layer of this name.
    std::optional<Vec2> position;
    float rotation = 0.0f;
    Vec2 scale{1.0f};
    /// The bone turns by as much as its line to this bone has turned from the rest pose.
    std::optional<int> aim;
};

struct RigSlot {
    std::string name;
    int bone = 0;
    /// Shifts, turns and scales the sprite on its bone.
    Vec2 position{0.0f};
    float rotation = 0.0f;
    Vec2 scale{1.0f};
    /// Stretches the sprite, keeping its nine-slice borders.
    std::optional<Vec2> size;
    bool isAdditive = false;
    /// Off for a shadow, which stays dark while its owner flashes.
    bool flashes = true;
};

/// The art of a rig, and the proportions that come with it.
struct RigSkin {
    struct Attachment {
        /// Null where the skin has no such part.
        const Sprite* sprite = nullptr;
        /// Where a layer's pivot was drawn. Any other sprite sits on its bone.
        std::optional<Vec2> joint;
    };

    std::string name;
    /// By the value of `Channel::Sprite`. The first is empty.
    std::vector<Attachment> attachments;
    /// Each bone's place in the picture, that is with no bone turned or scaled.
    std::vector<Vec2> joints;
};

/// The asset of rigs/<path>.json, with all that it extends worked in. Lengths are reference pixels.
struct Rig {
    static std::unique_ptr<Rig> Load(const std::string& path);
    /// The rig that this file of rigs/<path>.json gives. Its bases come from the content.
    static std::unique_ptr<Rig> Read(const Json& json, const std::string& path);

    /// Null when there is none of that name.
    const RigAnimation* FindAnimation(std::string_view name) const;
    const RigEvent* FindEvent(std::string_view name) const;

    std::optional<int> FindBone(std::string_view name) const;
    std::optional<int> FindSlot(std::string_view name) const;

    /// An `Error` that names the rig when there is none of that name.
    const RigAnimation& RequireAnimation(std::string_view name) const;
    const RigSkin& RequireSkin(std::string_view name) const;
    int RequireBone(std::string_view name) const;
    int RequireSlot(std::string_view name) const;

    std::string path;
    /// "root" is the first, and each comes after its parent and its aim.
    std::vector<RigBone> bones;
    /// In draw order.
    std::vector<RigSlot> slots;
    /// The bones' channels, then the slots'.
    std::vector<Channels> restPose;
    /// Never empty; the first is worn unless another is chosen.
    std::vector<RigSkin> skins;
    /// In the order written, inherited ones first.
    std::vector<RigAnimation> animations;
    std::vector<std::unique_ptr<RigEvent>> events;
};

} // namespace Engine
