/*
 * Answers the whole `IAnimation` interface without a skeleton, so that callers need no null check.
 * Only the owner and the lock are remembered; other setters, playback calls and subscriptions have
 * no effect.
 */
#pragma once

#include "framework/animation/adapters/IAnimation.h"

namespace Core {

/// Stands in for the animation part of an actor that has none.
class NullAnimation final : public IAnimation {
public:
    void Init(Engine::Ref<Actor> actor) override { m_Owner = actor; }
    void Clear() override {}
    Engine::Ref<Actor> Owner() const override { return m_Owner; }

    bool Lock() const override { return m_Lock; }
    void SetLock(bool locked) override { m_Lock = locked; }

    // Fixed at 1, so a flip that was set cannot be read back here, as it can from
    // `SkeletonAdapter`.
    float FlipX() const override { return 1.0f; }
    void SetFlipX(float) override {}
    float FlipY() const override { return 1.0f; }
    void SetFlipY(float) override {}

    std::string_view CurrentAnimationName() const override { return {}; }
    // False although nothing plays, where `Animation` would say true: a step that waits for
    // completion does not get it from here.
    bool IsCurrentAnimationComplete() const override { return false; }
    bool IsPlaying(std::string_view) const override { return false; }
    bool HasAnimation(std::string_view) const override { return false; }
    const Engine::RigAnimation* FindAnimation(std::string_view) const override { return nullptr; }
    const Engine::RigEvent* FindEvent(std::string_view) const override { return nullptr; }

    // The listener is dropped, so it is never called, and unsubscribing has nothing to undo.
    void SubscribeEvent(const EventListener&) override {}
    void SubscribeComplete(const CompleteListener&) override {}
    void UnsubcribeEvent(const EventListener&) override {}
    void UnsubcribeComplete(const CompleteListener&) override {}

    void Play(std::string_view, bool, bool) override {}
    bool EnsurePlay(std::string_view, bool, bool) override { return false; }
    void Stop() override {}
    void Pause() override {}
    void Resume() override {}
    void SetAnimationTimeScale(float) override {}

private:
    Engine::Ref<Actor> m_Owner;
    bool m_Lock = false;
};

} // namespace Core
