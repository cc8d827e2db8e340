/*
 * Turns the state of a track into placed bones and drawable slots. `Compute` samples the playing
 * clip into channels, blends in what a fade leaves, and then places the bones by index. One array
 * holds the channels, those of the bones first and those of the slots after them. `Bounds` and
 * `Draw` both go through `PieceOf`, which reads what the last `Compute` left. Rig and skin are
 * kept by pointer and must outlive that use.
 */
#include "engine/animation/Pose.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Engine {

void Pose::Compute(const Rig& rig, const RigSkin& skin, const AnimationState& state, std::span<const Pin> pins) {
    if (m_Rig != &rig) {
        m_Alone = nullptr;
    }
    m_Rig = &rig;
    m_Skin = &skin;
    Sample(state);
    m_Bones.resize(rig.bones.size());
    // A bone reads its parent and its aim target from `m_Bones`, so both need a lower index;
    // otherwise their transforms would be those of the time before.
    for (int index = 0; index < std::ssize(m_Bones); ++index) {
        Place(index, pins);
    }
}

void Pose::Sample(const AnimationState& state) {
    const TrackEntry* entry = state.Current();
    const std::optional<AnimationState::Fade> fade = state.CurrentFade();
    // An animation sets every channel that it keys and leaves the others as they were, so that the channels need not
    // go back to rest first when it was shown alone the time before too.
    const RigAnimation* alone = entry && !fade ? entry->animation : nullptr;
    if (!alone || alone != m_Alone) {
        m_Channels = m_Rig->restPose;
    }
    // A fade also moves channels that the animation does not key, so the sample after it must
    // begin from rest again.
    m_Alone = alone;
    if (entry) {
        entry->animation->clip.Apply(entry->time, m_Channels);
    }
    if (fade) {
        m_FadeChannels = m_Rig->restPose;
        fade->from.animation->clip.Apply(fade->from.time, m_FadeChannels);
        for (std::size_t index = 0; index < m_Channels.size(); ++index) {
            m_Channels[index].FadeFrom(m_FadeChannels[index], fade->weight);
        }
    }
}

void Pose::Place(int index, std::span<const Pin> pins) {
    const RigBone& bone = m_Rig->bones[index];
    const Channels& keyed = m_Channels[index];
    const std::vector<Vec2>& joints = m_Skin->joints;
    static const Bone Root;
    // Read where it lies and written in place: a bone that was just written and is read back whole, or one that is
    // made aside and copied in, stalls the processor.
    const Bone& parent = bone.parent ? m_Bones[*bone.parent] : Root;

    // Joints share one space, so the difference is the offset from the parent: a joint at (30, 50)
    // under one at (10, 50), keyed by (0, 5), gives (20, 5).
    Vec2 position = joints[index] - (bone.parent ? joints[*bone.parent] : Vec2(0.0f)) + keyed.Position();
    // A pin replaces the keyed position altogether, while rotation and scale still follow the
    // keys.
    if (const auto pin = std::ranges::find(pins, index, &Pin::bone); pin != pins.end()) {
        position = parent.transform.Inverse().Point(pin->position);
    }
    float rotation = bone.rotation + keyed.Rotation();
    // Adds only how far the direction to the target has turned from the one between the skin's
    // joints: 90 degrees now against 60 there adds 30.
    if (bone.aim) {
        const Vec2 target = parent.transform.Inverse().Point(m_Bones[*bone.aim].transform.origin);
        rotation += AngleOf(target - position) - AngleOf(joints[*bone.aim] - joints[index]);
    }
    Bone& placed = m_Bones[index];
    placed.transform = parent.transform * Affine::From(position, rotation, bone.scale * keyed.Scale());
    placed.opacity = parent.opacity * Clamp01(keyed[Channel::Opacity]);
}

Color Pose::SlotColor(int slot) const {
    return ColorOf(m_Rig->slots.at(slot), SlotChannels(slot));
}

Color Pose::ColorOf(const RigSlot& slot, const Channels& channels) const {
    const Color color = channels.Tint();
    return color.WithAlpha(color.a * m_Bones[slot.bone].opacity);
}

// The channel carries an index as a float. Stepped keys, and fades that leave it alone, keep it
// from falling between two attachments.
const RigSkin::Attachment& Pose::AttachmentOf(const Channels& channels) const {
    return m_Skin->attachments[static_cast<std::size_t>(channels[Channel::Sprite])];
}

std::optional<Pose::Piece> Pose::PieceOf(int index) const {
    // Every slot of the rig is drawn each frame, so its channels are read once and unchecked.
    const RigSlot& slot = m_Rig->slots[index];
    const Channels& channels = m_Channels[m_Bones.size() + index];
    const auto& [sprite, joint] = AttachmentOf(channels);
    if (!sprite) {
        return std::nullopt;
    }
    const Color color = ColorOf(slot, channels);
    // What is wholly transparent makes no piece, so it does not widen `Bounds` either.
    if (color.a == 0.0f) {
        return std::nullopt;
    }
    // An attachment with a joint of its own is shifted by that joint's distance from the bone's.
    const Vec2 offset = slot.position + (joint ? *joint - m_Skin->joints[slot.bone] : Vec2(0.0f));
    const Vec2 size = slot.size.value_or(sprite->size);
    // The rectangle puts the pivot at the origin: a size of (100, 40) with a pivot of (0.5, 0.5)
    // starts at (-50, -20).
    return Piece{*sprite, m_Bones[slot.bone].transform * Affine::From(offset, slot.rotation, slot.scale),
                 Rect::FromSize(-sprite->pivot * size, size), color};
}

Rect Pose::Bounds() const {
    std::optional<Rect> bounds;
    for (int slot = 0; slot < std::ssize(m_Rig->slots); ++slot) {
        if (const std::optional<Piece> piece = PieceOf(slot)) {
            const Rect box = piece->transform.Bounds(piece->rect);
            // The first box is taken as it is; merging it with an empty rectangle would pull the
            // origin in.
            bounds = bounds ? Rect{glm::min(bounds->min, box.min), glm::max(bounds->max, box.max)} : box;
        }
    }
    return bounds.value_or(Rect());
}

void Pose::Draw(DrawList& list, const Paint& paint) const {
    for (int index = 0; index < std::ssize(m_Rig->slots); ++index) {
        const std::optional<Piece> piece = PieceOf(index);
        if (!piece) {
            continue;
        }
        const RigSlot& slot = m_Rig->slots[index];
        // A slot that flashes takes the stronger of the caller's flash and its own, and any other
        // slot takes neither. An additive slot overrides the caller's blend.
        const Paint own{.tint = paint.tint * piece->color,
                        .flash =
                            slot.flashes ? std::max(paint.flash, Clamp01(SlotChannels(index)[Channel::Flash])) : 0.0f,
                        .grey = paint.grey,
                        .blend = slot.isAdditive ? Blend::Additive : paint.blend};
        list.WithTransform(piece->transform, [&] {
            if (slot.size && piece->sprite.HasBorder()) {
                list.AddNineSlice(piece->sprite, piece->rect, own);
            } else {
                list.AddSprite(piece->sprite, piece->rect, own);
            }
        });
    }
}

} // namespace Engine
