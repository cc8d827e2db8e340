#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/scene/Calls.h"
#include "framework/tasks/Task.h"

/// Plays an animation on any skeleton, without restarting it. It completes at once, or else at the event or at the
/// animation's end, whichever comes first. A loop has no end.
class PlayAnimationTask : public Core::Task {
public:
    static void Describe(Engine::Schema<PlayAnimationTask>& schema);

    void Begin() final;
    void Run() final;

protected:
    using SkeletonRef = Engine::Ref<Engine::Skeleton>;

    /// Those that play.
    virtual std::span<const SkeletonRef> Skeletons() const { return {&m_Skeleton, 1}; }

private:
    void OnValidate() const final;
    void OnCreate() final;

    void Play() const;
    void OnEvent(const Engine::TrackEntry&, const Engine::RigEvent& event);

    /// The one that is watched.
    SkeletonRef m_Skeleton;
    std::string m_Animation;
    std::string m_EventName;
    bool m_Loop = false;
    bool m_WaitingForCompletion = true;
    Engine::Calls<> m_OnEventTrigger;
};

/// The same on several skeletons. The one that is watched plays only if it is among them.
class PlayGroupAnimationTask final : public PlayAnimationTask {
public:
    static void Describe(Engine::Schema<PlayGroupAnimationTask>& schema);

private:
    std::span<const SkeletonRef> Skeletons() const override { return m_Skeletons; }

    std::vector<SkeletonRef> m_Skeletons;
};
