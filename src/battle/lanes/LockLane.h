#pragma once

#include "engine/animation/Skeleton.h"

/// The lock over one lane.
class LockLane final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LockLane>& schema);

    /// With the area that answers a tap.
    void ShowLock(bool show) const;

    /// Plays it once, unless it is the one that was last asked for.
    void AnimLock(std::string_view name);

    /// Shows the caption for two real seconds, if the lock is still there.
    void ShowText() const;

    /// Moves the lock to where the art of its set belongs.
    void Resize(float worldX) const;

private:
    Engine::Routine FlashText() const;

    Engine::Ref<Engine::SkeletonAnimation> m_Lock;

    /// May be none.
    Engine::Ref<Engine::Object> m_Text;
    Engine::Ref<Engine::Object> m_Buton;
    std::string m_AnimationName;
};
