#pragma once

#include "engine/animation/Skeleton.h"

namespace Engine {

/// Ties its object to a bone of the skeleton above it, late in every frame: the object rides on the bone, as a muzzle
/// does, or it overrides the bone's position, as the point that a bow aims at does.
class SkeletonBone final : public Component {
public:
    static void Describe(Schema<SkeletonBone>& schema);

    bool OverridesPosition() const { return m_OverridesPosition; }
    void SetOverridesPosition(bool overrides);

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { Release(); }
    void OnValidate() const override;

    Skeleton& FindSkeleton() const;
    void Release() const;

    std::string m_BoneName;
    bool m_FollowsRotation = true;
    bool m_OverridesPosition = false;

    Ref<Skeleton> m_Skeleton;
    int m_Bone = 0;
};

} // namespace Engine
