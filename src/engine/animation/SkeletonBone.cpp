/*
 * Links an object and a skeleton bone in one of two directions. Enabling looks up the skeleton
 * above and keeps it with the bone's index; the late frame step then either pins the bone to the
 * object or moves the object to the bone. Switching the override off, like disabling the
 * component, unpins the bone.
 */
#include "engine/animation/SkeletonBone.h"

namespace Engine {

void SkeletonBone::Describe(Schema<SkeletonBone>& schema) {
    schema.Extends<Component>();
    schema.Required("bone", &SkeletonBone::m_BoneName);
    schema.Field("followsRotation", &SkeletonBone::m_FollowsRotation);
    schema.Field("overridesPosition", &SkeletonBone::m_OverridesPosition);
}

void SkeletonBone::SetOverridesPosition(bool overrides) {
    m_OverridesPosition = overrides;
    if (!overrides) {
        Release();
    }
}

void SkeletonBone::OnValidate() const {
    FindSkeleton().GetRig().RequireBone(m_BoneName);
}

void SkeletonBone::OnEnable() {
    Skeleton& skeleton = FindSkeleton();
    m_Bone = skeleton.GetRig().RequireBone(m_BoneName);
    m_Skeleton = skeleton;
}

void SkeletonBone::OnLateFrame() {
    if (!m_Skeleton) {
        return;
    }
    Object& object = GetObject();
    if (m_OverridesPosition) {
        m_Skeleton->PinBone(m_Bone, object.Position());
        return;
    }
    const Affine bone = m_Skeleton->BoneToWorld(m_Bone);
    object.SetPosition(bone.origin);
    // The bone's x axis is in world space, so it is first taken into the parent's space: under an
    // unscaled parent turned a quarter turn, (0, 1) becomes (1, 0).
    if (m_FollowsRotation && object.Parent()) {
        object.SetLocalRotation(AngleOf(object.Parent()->WorldTransform().Inverse().Vector(bone.x)));
    }
}

Skeleton& SkeletonBone::FindSkeleton() const {
    // Starting at the parent leaves out a skeleton on the object itself.
    const Object* parent = GetObject().Parent();
    Skeleton* skeleton = parent ? parent->GetComponentInParent<Skeleton>() : nullptr;
    if (!skeleton) {
        Fail("there is no skeleton above {}", GetObject().Path());
    }
    return *skeleton;
}

void SkeletonBone::Release() const {
    if (m_Skeleton) {
        m_Skeleton->UnpinBone(m_Bone);
    }
}

} // namespace Engine
