/*
 * Makes an interface element follow a skeleton's bones and slot. In each late frame `OnLateFrame`
 * copies the chosen parts of the pose onto the element's object: position and rotation from one
 * bone, scale from another, and alpha from a slot. `OnValidate` looks up the same names
 * beforehand, and the derived classes choose through `Element` which graphic is tinted.
 */
#include "framework/animation/components/FollowerSpineBoneGraphic.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void BoneFollower::Describe(Engine::Schema<BoneFollower>& schema) {
    schema.Field("skeletonGraphic", &BoneFollower::m_SkeletonGraphic);
    schema.Field("boneName", &BoneFollower::m_BoneName);
    schema.Field("scaleBoneName", &BoneFollower::m_ScaleBoneName);
    schema.Field("slotName", &BoneFollower::m_SlotName);
    schema.Field("followPosition", &BoneFollower::m_FollowPosition);
    schema.Field("followRotation", &BoneFollower::m_FollowRotation);
    schema.Field("followLocalScale", &BoneFollower::m_FollowLocalScale);
    schema.Field("followColor", &BoneFollower::m_FollowColor);
}

void BoneFollower::OnValidate() const {
    if (m_FollowColor && !m_SlotName.empty()) {
        // Called only for its check that the graphic is there. It comes before the skeleton
        // lookup, so it runs even when no skeleton is found.
        Element();
    }
    const Engine::SkeletonGraphic* skeleton = FindSkeleton();
    if (!skeleton) {
        return;
    }
    for (const std::string& bone : {m_BoneName, m_ScaleBoneName}) {
        // An empty name means that nothing is followed, so it is not looked up.
        if (!bone.empty()) {
            skeleton->GetRig().RequireBone(bone);
        }
    }
    if (!m_SlotName.empty()) {
        skeleton->GetRig().RequireSlot(m_SlotName);
    }
}

Engine::SkeletonGraphic* BoneFollower::FindSkeleton() const {
    return m_SkeletonGraphic ? m_SkeletonGraphic.Get() : GetObject().GetComponentInParent<Engine::SkeletonGraphic>();
}

void BoneFollower::OnLateFrame() {
    if (!IsFollow() || !m_SkeletonGraphic || !m_SkeletonGraphic->HasRig()) {
        return;
    }
    const Engine::Rig& rig = m_SkeletonGraphic->GetRig();
    const Engine::Pose& pose = m_SkeletonGraphic->CurrentPose();
    if (!m_BoneName.empty()) {
        FollowBone(rig.RequireBone(m_BoneName));
    }
    // Independent of `m_BoneName`: the scale can follow one bone while the position follows
    // another, or none.
    if (m_FollowLocalScale && !m_ScaleBoneName.empty()) {
        GetObject().SetLocalScale(pose.BoneLocalScale(rig.RequireBone(m_ScaleBoneName)));
    }
    if (m_FollowColor && !m_SlotName.empty()) {
        // Only the alpha is taken; the element keeps its own colour.
        Element().SetAlpha(pose.SlotColor(rig.RequireSlot(m_SlotName)).a);
    }
}

void BoneFollower::FollowBone(int bone) const {
    const Engine::Affine boneToWorld = m_SkeletonGraphic->BoneToWorld(bone);
    if (m_FollowPosition) {
        GetObject().SetPosition(boneToWorld.origin);
    }
    if (m_FollowRotation) {
        // Measured along the bone's up, so that a mirrored skeleton does not stand a caption on its head.
        GetObject().SetRotation(Engine::AngleOf({boneToWorld.y.y, -boneToWorld.y.x}));
    }
}

void FollowerSpineBoneGraphic::Describe(Engine::Schema<FollowerSpineBoneGraphic>& schema) {
    schema.Extends<BoneFollower>();
    schema.Field("type", &FollowerSpineBoneGraphic::m_Type);
    schema.Field("isFollow", &FollowerSpineBoneGraphic::m_IsFollow);
}

Engine::Graphic& FollowerSpineBoneGraphic::Element() const {
    if (m_Type == Type::Image) {
        return RequireComponent<Engine::Image>();
    }
    // Any type other than `Image` ends here and needs a `Text`.
    return RequireComponent<Engine::Text>();
}

Engine::Graphic& TextFollowerSpineBoneGraphic::Element() const {
    return RequireComponent<Engine::Text>();
}
