#pragma once

#include "battle/units/actors/Actor.h"
#include "engine/scene/Variable.h"

/// "MapReference", "FenceReference" and "HeroReference". Each reads as none before the battle has made its actor, and
/// again once that battle is over.
using ActorVariable = Engine::Variable<Engine::Ref<Actor>>;

/// A field that names an `ActorVariable`, or else holds an actor of its own.
using ActorReference = Engine::VariableReference<Engine::Ref<Actor>>;
