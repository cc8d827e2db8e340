#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/render/DrawList.h"

namespace Engine {

/// The bones and slots of a rig at one moment, in reference pixels from the rig's origin. It keeps its memory.
class Pose {
public:
    /// A bone that is held at a point of the rig's space, whatever its keys say.
    struct Pin {
        int bone = 0;
        Vec2 position{0.0f};
    };

    void Compute(const Rig& rig, const RigSkin& skin, const AnimationState& state, std::span<const Pin> pins);

    // These need a `Compute` first.

    const Affine& BoneTransform(int bone) const { return m_Bones.at(bone).transform; }
    Vec2 BoneLocalScale(int bone) const { return m_Rig->bones.at(bone).scale * m_Channels[bone].Scale(); }

    /// With the opacity of its bone and of those above it.
    Color SlotColor(int slot) const;

    /// Null when the slot shows nothing.
    const Sprite* SlotSprite(int slot) const { return AttachmentOf(SlotChannels(slot)).sprite; }

    /// The upright box around all that shows; a point at the origin when nothing does.
    Rect Bounds() const;

    void Draw(DrawList& list, const Paint& paint) const;

private:
    struct Bone {
        Affine transform;
        float opacity = 1.0f;
    };

    /// A slot's sprite as it is drawn.
    struct Piece {
        const Sprite& sprite;
        Affine transform;
        Rect rect;
        Color color;
    };

    void Sample(const AnimationState& state);
    void Place(int index, std::span<const Pin> pins);
    const Channels& SlotChannels(int slot) const { return m_Channels.at(m_Bones.size() + slot); }
    Color ColorOf(const RigSlot& slot, const Channels& channels) const;
    const RigSkin::Attachment& AttachmentOf(const Channels& channels) const;
    std::optional<Piece> PieceOf(int slot) const;

    const Rig* m_Rig = nullptr;
    const RigSkin* m_Skin = nullptr;
    std::vector<Channels> m_Channels;
    std::vector<Channels> m_FadeChannels;
    /// The animation that the channels show alone, over the rest pose of the rig; null after a fade or none.
    const RigAnimation* m_Alone = nullptr;
    std::vector<Bone> m_Bones;
};

} // namespace Engine
