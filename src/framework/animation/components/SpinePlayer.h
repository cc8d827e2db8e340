#pragma once

#include "engine/animation/Skeleton.h"

/// The base of the components through which a template plays one animation of a skeleton and hears from it.
class SpinePlayer : public Engine::Component {
public:
    static void Describe(Engine::Schema<SpinePlayer>& schema);

protected:
    /// What a request does to the animation when it is already current, finished or not.
    enum class IfCurrent { Restart, Leave };

    explicit SpinePlayer(IfCurrent ifCurrent) : m_IfCurrent(ifCurrent) {}

    void PlayAnimation(bool loop);
    bool IsOwnAnimation(const Engine::TrackEntry& entry) const { return entry.Name() == m_Animation; }

    /// From this component's start on, for every animation of the skeleton.
    virtual void HandleEvent(const Engine::TrackEntry& /*entry*/, const Engine::RigEvent& /*event*/) {}
    virtual void HandleComplete(const Engine::TrackEntry& /*entry*/) {}

private:
    void OnStart() final;
    void OnValidate() const final;

    IfCurrent m_IfCurrent;
    Engine::Ref<Engine::Skeleton> m_SkeletonAnimation;
    /// May be empty where the component only listens.
    std::string m_Animation;
};
