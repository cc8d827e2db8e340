#pragma once

#include "framework/animation/adapters/SkeletonAdapter.h"

namespace Core {

/// The animation part of an actor with one skeleton.
class Animation final : public SkeletonAdapter {
public:
    static void Describe(Engine::Schema<Animation>& schema);

    /// True when nothing plays.
    bool IsCurrentAnimationComplete() const override;

private:
    std::span<const SkeletonRef> Skeletons() const override { return {&m_Animation, 1}; }

    SkeletonRef m_Animation;
};

/// The animation part of an actor whose look is several skeletons. Each needs every animation that the first plays.
class GroupAnimation final : public SkeletonAdapter {
public:
    static void Describe(Engine::Schema<GroupAnimation>& schema);

    /// False when nothing plays.
    bool IsCurrentAnimationComplete() const override;

private:
    std::span<const SkeletonRef> Skeletons() const override { return m_Animations; }

    std::vector<SkeletonRef> m_Animations;
};

} // namespace Core
