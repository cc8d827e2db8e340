#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/core/Enum.h"

/// Keeps a widget on a bone of an interface skeleton, late in every frame. Position and rotation come from one bone,
/// the scale from another and the alpha from a slot; what has no name is not followed. Without a skeleton it rests.
class BoneFollower : public Engine::Component {
public:
    static void Describe(Engine::Schema<BoneFollower>& schema);

protected:
    virtual bool IsFollow() const { return true; }

    /// The graphic on this object that takes the slot's alpha; an `Error` when there is none.
    virtual Engine::Graphic& Element() const = 0;

private:
    void OnCreate() final { m_SkeletonGraphic = FindSkeleton(); }
    void OnLateFrame() final;
    void OnValidate() const final;

    Engine::SkeletonGraphic* FindSkeleton() const;
    void FollowBone(int bone) const;

    /// The nearest one on or above this object, unless the template names another.
    Engine::Ref<Engine::SkeletonGraphic> m_SkeletonGraphic;
    std::string m_BoneName;
    std::string m_ScaleBoneName;
    std::string m_SlotName;
    bool m_FollowPosition = true;
    bool m_FollowRotation = true;
    bool m_FollowLocalScale = true;
    bool m_FollowColor = true;
};

/// A follower for a text or an image that can let go of its bone.
class FollowerSpineBoneGraphic final : public BoneFollower {
public:
    enum class Type { Image, TextMeshProUGUI };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Image, TextMeshProUGUI)

    static void Describe(Engine::Schema<FollowerSpineBoneGraphic>& schema);

    /// Switched off, it leaves its widget where it is.
    bool IsFollow() const override { return m_IsFollow; }
    void SetFollow(bool follow) { m_IsFollow = follow; }

private:
    Engine::Graphic& Element() const override;

    Type m_Type = Type::TextMeshProUGUI;
    bool m_IsFollow = true;
};

class TextFollowerSpineBoneGraphic final : public BoneFollower {
    Engine::Graphic& Element() const override;
};
