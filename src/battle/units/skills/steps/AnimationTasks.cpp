/*
 * Plays an animation as one step of a task. Play works on whatever Skeletons() returns, which the
 * group task overrides, while the event and the end of the animation are read from m_Skeleton
 * alone. Completion comes from Begin when the step does not wait, and otherwise from Run or
 * OnEvent.
 */
#include "battle/units/skills/steps/AnimationTasks.h"

#include "battle/units/skills/steps/RigCheck.h"
#include "framework/animation/SpineExtension.h"

void PlayAnimationTask::Describe(Engine::Schema<PlayAnimationTask>& schema) {
    schema.Extends<Task>();
    schema.Required("skeleton", &PlayAnimationTask::m_Skeleton);
    schema.Required("animation", &PlayAnimationTask::m_Animation);
    schema.Field("eventName", &PlayAnimationTask::m_EventName);
    schema.Field("loop", &PlayAnimationTask::m_Loop);
    schema.Field("waitingForCompletion", &PlayAnimationTask::m_WaitingForCompletion);
    schema.Field("onEventTrigger", &PlayAnimationTask::m_OnEventTrigger);
}

void PlayAnimationTask::OnValidate() const {
    for (const SkeletonRef& skeleton : Skeletons()) {
        CheckRig(skeleton->GetRig(), m_Animation);
    }
    // Events are heard from the watched skeleton only, so the others need the animation but not
    // the event.
    if (!m_EventName.empty()) {
        CheckRig(m_Skeleton->GetRig(), m_Animation, m_EventName);
    }
}

void PlayAnimationTask::OnCreate() {
    if (!m_EventName.empty()) {
        m_Skeleton->State().OnEvent().Add({this, &PlayAnimationTask::OnEvent});
    }
}

void PlayAnimationTask::Begin() {
    Task::Begin();
    if (!Ignore() && !m_WaitingForCompletion) {
        Play();
        SetCompleted(true);
    }
}

void PlayAnimationTask::Run() {
    Task::Run();
    Play();
    // A waiting loop can be completed only by its event; with an empty m_EventName nothing here
    // ends it.
    if (m_WaitingForCompletion && !m_Loop && SpineExtension::IsCurrentAnimationComplete(m_Skeleton)) {
        SetCompleted(true);
    }
}

void PlayAnimationTask::Play() const {
    for (const SkeletonRef& skeleton : Skeletons()) {
        SpineExtension::ChangeAnimation(skeleton, m_Animation, m_Loop, false);
    }
}

void PlayAnimationTask::OnEvent(const Engine::TrackEntry&, const Engine::RigEvent& event) {
    // The subscription is made once in OnCreate, so events also arrive while the step is idle or
    // another animation plays.
    if (IsRunning() && event.name == m_EventName && SpineExtension::IsPlaying(m_Skeleton, m_Animation)) {
        // Set before the calls, so that they already find the step completed.
        SetCompleted(true);
        m_OnEventTrigger();
    }
}

void PlayGroupAnimationTask::Describe(Engine::Schema<PlayGroupAnimationTask>& schema) {
    schema.Extends<PlayAnimationTask>();
    schema.Required("skeletons", &PlayGroupAnimationTask::m_Skeletons);
}
