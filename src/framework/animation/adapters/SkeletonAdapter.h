/*
 * Forms the common base of the components that animate an actor through skeletons. A derived class
 * supplies the list through `Skeletons` and its own rule for completion; nearly everything else is
 * final here, so that all adapters share the same lock, speed and playback rules.
 */
#pragma once

#include "engine/animation/Skeleton.h"
#include "framework/animation/adapters/IAnimation.h"

#include <span>

namespace Core {

/// Drives skeletons in step. The first of them, the primary, answers every query and is the one that is listened to.
class SkeletonAdapter : public Engine::Component, public IAnimation {
public:
    void Init(Engine::Ref<Actor> actor) final { m_Owner = actor; }
    void Clear() final {}
    Engine::Ref<Actor> Owner() const final { return m_Owner; }

    bool Lock() const final { return m_Lock; }
    void SetLock(bool locked) final { m_Lock = locked; }

    // Reads 0 until the owner sets it, not 1.
    float FlipX() const final { return m_FlipX; }
    void SetFlipX(float flip) final { m_FlipX = flip; }
    float FlipY() const final { return m_FlipY; }
    void SetFlipY(float flip) final { m_FlipY = flip; }

    std::string_view CurrentAnimationName() const final;
    bool IsPlaying(std::string_view animName) const final;
    bool HasAnimation(std::string_view animName) const final;
    const Engine::RigAnimation* FindAnimation(std::string_view animName) const final;
    const Engine::RigEvent* FindEvent(std::string_view eventName) const final;

    void SubscribeEvent(const EventListener& callback) final;
    void SubscribeComplete(const CompleteListener& callback) final;
    void UnsubcribeEvent(const EventListener& callback) final;
    void UnsubcribeComplete(const CompleteListener& callback) final;

    // Drops the answer of `EnsurePlay`, so a caller cannot tell a start from a refusal.
    void Play(std::string_view animName, bool loop, bool restart) final { EnsurePlay(animName, loop, restart); }
    bool EnsurePlay(std::string_view animName, bool loop, bool restart) final;
    void Stop() final;
    void Pause() final;
    void Resume() final;
    void SetAnimationTimeScale(float timeScale) final;

protected:
    using SkeletonRef = Engine::Ref<Engine::SkeletonAnimation>;

    // The order matters, as the first entry becomes the primary. The span does not own its
    // elements, so return a view of a member, not of a local.
    virtual std::span<const SkeletonRef> Skeletons() const = 0;

    // Null for an empty list, and also when the first reference itself is unset.
    SkeletonRef Primary() const { return Skeletons().empty() ? nullptr : Skeletons().front(); }

private:
    // Puts the speed factor back to 1, which also ends a pause. Being final, it cannot be replaced
    // by a derived class that would lose this.
    void OnDisable() final;

    void ApplyTimeScale(float timeScale) const;

    Engine::Ref<Actor> m_Owner;
    bool m_Lock = false;
    float m_FlipX = 0.0f;
    float m_FlipY = 0.0f;
    /// What a `Resume` goes back to.
    float m_AnimationTimeScale = 1.0f;
};

} // namespace Core
