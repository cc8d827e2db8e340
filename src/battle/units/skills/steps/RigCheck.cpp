/*
 * Checks that an animation, and optionally an event in it, exists under the given name, and fails
 * with a message naming what is absent. Both overloads find the animation their own way and then
 * share CheckEvent.
 */
#include "battle/units/skills/steps/RigCheck.h"

#include "battle/units/actors/Actor.h"
#include "engine/core/Quote.h"

#include <algorithm>

namespace {

void CheckEvent(const Engine::RigAnimation& animation, std::string_view event) {
    const auto isMeant = [event](const Engine::RigAnimation::Cue& cue) { return cue.event->name == event; };
    // An empty name means that no event is wanted, so callers can pass an optional field
    // unchecked.
    if (!event.empty() && std::ranges::none_of(animation.cues, isMeant)) {
        Engine::Fail("the animation {} has no event {}", Engine::Quote(animation.name), Engine::Quote(event));
    }
}

} // namespace

void CheckRig(const Engine::Rig& rig, std::string_view animation, std::string_view event) {
    CheckEvent(rig.RequireAnimation(animation), event);
}

void CheckRig(const Actor& actor, std::string_view animation, std::string_view event) {
    // The actor of a template has not looked for its parts.
    const Engine::RigAnimation* found = actor.RequireComponent<Core::IAnimation>().FindAnimation(animation);
    // FindAnimation answers with null for an unknown name, so the failure is raised here, where
    // the actor's path can be added.
    if (!found) {
        Engine::Fail("the rig of {} has no animation {}", actor.GetObject().Path(), Engine::Quote(animation));
    }
    CheckEvent(*found, event);
}
