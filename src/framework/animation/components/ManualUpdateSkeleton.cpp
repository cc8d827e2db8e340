/*
 * Adds up frame time and advances a skeleton only once the sum reaches the interval. The
 * subclasses differ just in the key under which they bind the shared skeleton.
 */
#include "framework/animation/components/ManualUpdateSkeleton.h"

#include "engine/time/Time.h"

void ManualUpdateSkeleton::Describe(Engine::Schema<ManualUpdateSkeleton>& schema) {
    schema.Field("timeInterval", &ManualUpdateSkeleton::m_TimeInterval);
}

void ManualUpdateSkeleton::OnStart() {
    m_Skeleton->SetManual(true);
    m_Skeleton->Advance(0.0f);
}

void ManualUpdateSkeleton::OnFrame() {
    m_DeltaTime += Engine::Time::Delta();
    if (m_DeltaTime >= m_TimeInterval) {
        // Passes on the whole sum, not one interval: frames of 0.02 s at the default 1/30 advance
        // by 0.04 on every second frame.
        m_Skeleton->Advance(std::exchange(m_DeltaTime, 0.0f));
    }
}

void ManualUpdateSkeletonAnimation::Describe(Engine::Schema<ManualUpdateSkeletonAnimation>& schema) {
    schema.Extends<ManualUpdateSkeleton>();
    schema.Required("skeletonAnimation", &ManualUpdateSkeletonAnimation::m_Skeleton);
}

void ManualUpdateSkeletonGraphic::Describe(Engine::Schema<ManualUpdateSkeletonGraphic>& schema) {
    schema.Extends<ManualUpdateSkeleton>();
    schema.Required("skeletonGraphic", &ManualUpdateSkeletonGraphic::m_Skeleton);
}
