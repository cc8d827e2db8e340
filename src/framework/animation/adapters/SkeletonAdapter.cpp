/*
 * Carries out the shared playback of the skeleton adapters. Queries and subscriptions go to the
 * primary skeleton, while playing, stopping and speed go to each one that `Skeletons` returns.
 * Speed changes pass through `ApplyTimeScale`, and `m_AnimationTimeScale` keeps the factor that
 * outlives a pause.
 */
#include "framework/animation/adapters/SkeletonAdapter.h"

#include "engine/core/Log.h"
#include "framework/animation/SpineExtension.h"

namespace Core {

std::string_view SkeletonAdapter::CurrentAnimationName() const {
    return SpineExtension::CurrentAnimationName(Primary());
}

bool SkeletonAdapter::IsPlaying(std::string_view animName) const {
    return SpineExtension::IsPlaying(Primary(), animName);
}

bool SkeletonAdapter::HasAnimation(std::string_view animName) const {
    if (!Primary()) {
        return false;
    }
    if (!FindAnimation(animName)) {
        Engine::Log::Info("Animation was not found - {}", animName);
        return false;
    }
    return true;
}

const Engine::RigAnimation* SkeletonAdapter::FindAnimation(std::string_view animName) const {
    return Primary()->GetRig().FindAnimation(animName);
}

const Engine::RigEvent* SkeletonAdapter::FindEvent(std::string_view eventName) const {
    return Primary()->GetRig().FindEvent(eventName);
}

void SkeletonAdapter::SubscribeEvent(const EventListener& callback) {
    Primary()->State().OnEvent().Add(callback);
}

void SkeletonAdapter::SubscribeComplete(const CompleteListener& callback) {
    Primary()->State().OnComplete().Add(callback);
}

void SkeletonAdapter::UnsubcribeEvent(const EventListener& callback) {
    Primary()->State().OnEvent().Remove(callback);
}

void SkeletonAdapter::UnsubcribeComplete(const CompleteListener& callback) {
    Primary()->State().OnComplete().Remove(callback);
}

bool SkeletonAdapter::EnsurePlay(std::string_view animName, bool loop, bool restart) {
    // The lock is tested first, so a locked adapter answers false even when the animation is
    // already current.
    if (m_Lock) {
        return false;
    }
    if (!restart && IsPlaying(animName)) {
        return true;
    }
    // Tested before the loop, so a name that the primary lacks leaves all the skeletons as they
    // were.
    if (HasAnimation(animName)) {
        for (const SkeletonRef& skeleton : Skeletons()) {
            skeleton->SetAnimation(animName, loop);
        }
    }
    return false;
}

void SkeletonAdapter::Stop() {
    for (const SkeletonRef& skeleton : Skeletons()) {
        skeleton->State().Clear();
    }
}

void SkeletonAdapter::Pause() {
    // `m_AnimationTimeScale` stays untouched, since `Resume` reads it: at factor 1.5 the speed
    // goes to 0 and then back to 1.5 times the start speed.
    ApplyTimeScale(0.0f);
}

void SkeletonAdapter::Resume() {
    ApplyTimeScale(m_AnimationTimeScale);
}

void SkeletonAdapter::SetAnimationTimeScale(float timeScale) {
    ApplyTimeScale(timeScale);
    m_AnimationTimeScale = timeScale;
}

void SkeletonAdapter::OnDisable() {
    // An actor that falls in the middle of a hastened attack must not come back from its pool still hastened.
    SetAnimationTimeScale(1.0f);
}

void SkeletonAdapter::ApplyTimeScale(float timeScale) const {
    for (const SkeletonRef& skeleton : Skeletons()) {
        if (skeleton) {
            // Multiplies the start speed, not the present one, so factors do not pile up: 2 and
            // then 3 gives 3 times, not 6, and a pause at 0 can be undone.
            skeleton->State().SetSpeed(skeleton->StartSpeed() * timeScale);
        }
    }
}

} // namespace Core
