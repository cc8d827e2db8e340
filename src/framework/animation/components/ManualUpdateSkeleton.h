#pragma once

#include "engine/animation/Skeleton.h"

/// Takes over a skeleton's clock and moves it on in fewer, longer steps of game time. No time is lost.
class ManualUpdateSkeleton : public Engine::Component {
public:
    static void Describe(Engine::Schema<ManualUpdateSkeleton>& schema);

protected:
    Engine::Ref<Engine::Skeleton> m_Skeleton;

private:
    void OnStart() final;
    void OnFrame() final;

    float m_TimeInterval = 1.0f / 30.0f;
    float m_DeltaTime = 0.0f;
};

class ManualUpdateSkeletonAnimation final : public ManualUpdateSkeleton {
public:
    static void Describe(Engine::Schema<ManualUpdateSkeletonAnimation>& schema);
};

class ManualUpdateSkeletonGraphic final : public ManualUpdateSkeleton {
public:
    static void Describe(Engine::Schema<ManualUpdateSkeletonGraphic>& schema);
};
