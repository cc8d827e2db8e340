/*
 * Makes the world and interface forms of the particle, trail and shine effects known to the class
 * registry.
 */
#include "engine/effects/RegisterEffects.h"

#include "engine/effects/Particles.h"
#include "engine/effects/Shine.h"
#include "engine/effects/Trail.h"
#include "engine/scene/schema/ClassRegistry.h"

namespace Engine {

void RegisterEffectsClasses(ClassRegistry& registry) {
    registry.Add<ParticleRenderer, ParticleGraphic, TrailRenderer, TrailGraphic, ShineRenderer, ShineGraphic>();
}

} // namespace Engine
