#pragma once

#include "framework/events/BaseEventArgs.h"
#include "framework/types/HitResult.h"

class Actor;
class DamageSource;
class ISkill;

// Births, blows and deaths. A queued event shares its damage source, since the bullet may be gone by the drain.

/// An enemy has been placed.
struct ActorBornEventArgs : Core::BaseEventArgs<ActorBornEventArgs> {
    Engine::Ref<::Actor> Actor;
};

/// A unit of either side enters its dead state.
struct ActorDieEventArgs : Core::BaseEventArgs<ActorDieEventArgs> {
    Engine::Ref<::Actor> Actor;
};

/// Only for a defender that is neither invincible nor immune.
struct DamageBeforeHitEventArgs : Core::BaseEventArgs<DamageBeforeHitEventArgs> {
    Engine::Ref<Actor> Attacker;
    Engine::Ref<Actor> Defender;
    std::shared_ptr<::DamageSource> DamageSource;
};

/// After every attempt, a refused one too.
struct DamageAfterHitEventArgs : Core::BaseEventArgs<DamageAfterHitEventArgs> {
    Engine::Ref<Actor> Attacker;
    Engine::Ref<Actor> Defender;
    std::shared_ptr<::DamageSource> DamageSource;
    ::HitResult HitResult;
};

/// Follows `DamageAfterHitEventArgs` when the hit has killed.
struct DamageLastHitEventArgs : Core::BaseEventArgs<DamageLastHitEventArgs> {
    Engine::Ref<Actor> Attacker;
    Engine::Ref<Actor> Defender;
    std::shared_ptr<::DamageSource> DamageSource;
    ::HitResult HitResult;
};

struct CastSkillEventArgs : Core::BaseEventArgs<CastSkillEventArgs> {
    Engine::Ref<::Actor> Actor;
    Engine::Ref<ISkill> Skill;
};

struct InterruptSkillEventArgs : Core::BaseEventArgs<InterruptSkillEventArgs> {
    Engine::Ref<::Actor> Actor;
    Engine::Ref<ISkill> Skill;
};

/// A melee, charge or pillar step has hit.
struct HittedSkillEventArgs : Core::BaseEventArgs<HittedSkillEventArgs> {
    Engine::Ref<Actor> Caster;
    Engine::Ref<Actor> Target;
    int SkillId = -999;
};
