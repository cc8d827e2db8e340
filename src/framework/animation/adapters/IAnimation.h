#pragma once

#include "engine/animation/AnimationState.h"

#include <string_view>

class Actor;

namespace Core {

/// The part through which an actor plays, queries and listens to its animations.
class IAnimation {
public:
    using EventListener = Engine::AnimationState::EventSignal::Listener;
    using CompleteListener = Engine::AnimationState::CompleteSignal::Listener;

    virtual ~IAnimation() = default;

    virtual void Init(Engine::Ref<Actor> actor) = 0;

    /// For an actor that is destroyed.
    virtual void Clear() = 0;

    /// None until `Init`.
    virtual Engine::Ref<Actor> Owner() const = 0;

    /// While it is set, `Play` and `EnsurePlay` do nothing.
    virtual bool Lock() const = 0;
    virtual void SetLock(bool locked) = 0;

    /// Kept for the owner. They do not mirror the picture.
    virtual float FlipX() const = 0;
    virtual void SetFlipX(float flip) = 0;
    virtual float FlipY() const = 0;
    virtual void SetFlipY(float flip) = 0;

    /// Empty when nothing plays. A finished animation stays current until it is replaced.
    virtual std::string_view CurrentAnimationName() const = 0;
    virtual bool IsCurrentAnimationComplete() const = 0;
    virtual bool IsPlaying(std::string_view animName) const = 0;

    /// A missing one is noted in the log.
    virtual bool HasAnimation(std::string_view animName) const = 0;

    /// Null when the rig has none of that name.
    virtual const Engine::RigAnimation* FindAnimation(std::string_view animName) const = 0;
    virtual const Engine::RigEvent* FindEvent(std::string_view eventName) const = 0;

    virtual void SubscribeEvent(const EventListener& callback) = 0;
    virtual void SubscribeComplete(const CompleteListener& callback) = 0;
    virtual void UnsubcribeEvent(const EventListener& callback) = 0;
    virtual void UnsubcribeComplete(const CompleteListener& callback) = 0;

    /// Without `restart`, an animation that is already current goes on. One that the rig lacks changes nothing.
    virtual void Play(std::string_view animName, bool loop, bool restart) = 0;

    /// `Play` for a step that asks every frame: true only if it found the animation current and let it go on.
    virtual bool EnsurePlay(std::string_view animName, bool loop, bool restart) = 0;

    /// Back to the rest pose.
    virtual void Stop() = 0;

    virtual void Pause() = 0;
    virtual void Resume() = 0;

    /// A factor on the speed that the template gave. It ends a pause, and lasts until the object is deactivated.
    virtual void SetAnimationTimeScale(float timeScale) = 0;
};

} // namespace Core
