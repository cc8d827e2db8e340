#pragma once

#include "battle/units/damage/DamageDealer.h"
#include "battle/units/skills/steps/SkillTask.h"
#include "engine/animation/AnimationState.h"

/// The shape of most attacks: the caster plays an animation once, attacks at each of an event of it, and the step
/// completes with the animation. Without an animation or an event it attacks and completes as it begins.
///
/// The animation is never restarted, so another one must play between two casts.
class AttackTask : public SkillTask {
public:
    /// Each step declares the animation and the event under its own names.
    static void Describe(Engine::Schema<AttackTask>& schema);

    void Run() override;
    void End() override;

protected:
    void OnValidate() const override;
    void OnStart() override;
    void OnBegin() override;

    virtual void Attack() = 0;

    // These two come only while the step is running and its animation is playing.

    virtual void OnAttack() { Attack(); }
    virtual void OnOtherEvent(const Engine::RigEvent&) {}

    virtual void OnAnimationComplete() { SetCompleted(true); }

    bool WaitsForEvent() const { return !m_Animation.empty() && !m_EventName.empty(); }

    /// With `m_SyncTimeScale`, puts the caster's animations back to their normal speed.
    void RestoreTimeScale() const;

    std::string m_Animation;
    std::string m_EventName;
    DamageDealer m_DamageDealer;
    bool m_SyncTimeScale = false;

private:
    void OnEvent(const Engine::TrackEntry&, const Engine::RigEvent& event);
};
