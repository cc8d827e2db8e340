#pragma once

#include "engine/animation/Pose.h"
#include "engine/effects/Hosts.h"

namespace Engine {

/// A rig at play: what `SkeletonAnimation` and `SkeletonGraphic` have in common. All of it works before the object's
/// first activation, and all of it survives deactivation.
class Skeleton : public Animated {
public:
    static void Describe(Schema<Skeleton>& schema);

    bool HasRig() const { return m_Rig != nullptr; }

    /// An `Error` when a skeleton that was added in code has not been given one.
    const Rig& GetRig() const;

    /// Wears the rig's first skin and plays nothing. Listeners stay.
    void SetRig(const Rig& rig);

    /// The template's starting animation is on the track from the first.
    AnimationState& State() { return StartedState(); }
    const AnimationState& State() const { return StartedState(); }

    /// The speed that the template gave, whatever the state's is by now.
    float StartSpeed() const { return m_StartSpeed; }

    /// Starts from the beginning, also when it is already playing. An unknown name is an `Error`.
    void SetAnimation(std::string_view name, bool loop) { State().Set(GetRig().RequireAnimation(name), loop); }

    /// Back to the starting animation, or to the rest pose when there is none. Listeners stay.
    void Restart();

    const RigSkin& Skin() const;
    void SetSkin(const std::string& name);

    /// A manual skeleton is drawn as usual, but moves only by `Advance`.
    bool IsManual() const { return m_IsManual; }
    void SetManual(bool manual) { m_IsManual = manual; }

    /// A listener that deactivates the object holds the track where it is.
    void Advance(float seconds);

    /// A hidden skeleton plays on, whereas a disabled one stands still.
    bool IsHidden() const { return m_IsHidden; }
    void SetHidden(bool hidden) { m_IsHidden = hidden; }

    /// Computed now, unless nothing has changed since the last time. Bones and slots go by their index in the rig.
    const Pose& CurrentPose() const;

    /// From the bone's space, in reference pixels, to the world.
    Affine BoneToWorld(int bone) const { return PixelsToWorld() * CurrentPose().BoneTransform(bone); }

    /// Holds a bone where this point of the world lies on the rig now, until it is unpinned.
    void PinBone(int bone, Vec2 worldPosition);
    void UnpinBone(int bone);

protected:
    void Disappear() override { m_State.ForgetShownPose(); }
    void Tick(float seconds) override;
    void Render(DrawList& list, const Paint& paint) override;
    Rect PixelBounds() const override;
    void Validate() const override;

private:
    AnimationState& StartedState() const;

    const Rig* m_Rig = nullptr;
    std::string m_SkinName;
    std::string m_StartAnimation;
    bool m_StartLoop = true;
    float m_StartSpeed = 1.0f;
    bool m_IsManual = false;
    bool m_IsHidden = false;

    mutable bool m_HasBegun = false;
    mutable AnimationState m_State;
    mutable const RigSkin* m_Skin = nullptr;
    mutable Pose m_Pose;
    /// The state's revision that the pose shows.
    mutable std::optional<std::uint32_t> m_PosedRevision;
    std::vector<Pose::Pin> m_Pins;
};

/// A skeleton in the world. Its tint, alpha and flash are the `Renderer`'s.
class SkeletonAnimation final : public InWorld<Skeleton> {};

/// A skeleton in the interface.
class SkeletonGraphic final : public InInterface<Skeleton> {};

} // namespace Engine
