#pragma once

#include "battle/units/actors/Actor.h"
#include "support/HostTest.h"

/// Actors that can be found and hurt, in a scene whose modules are running.
class CombatTest : public HostTest {
protected:
    /// Has 100 health and a body of 0.5 x 1 on the layer "Enemy", and starts with the next frame. `more` is further
    /// keys of its template.
    Actor& MakeFighter(Engine::Vec2 position = {}, std::string_view more = {}) {
        const std::string json = fmt::format(R"({{"layer": "Enemy", "Actor": {{"collider": ".", "ai": true}},
            "BoxCollider": {{"size": [0.5, 1], "offset": [0, 0.5]}},
            "CharacterStat": {{}}, "Health": {{}}, "DamageCalculator": {{}}{}{}}})",
                                             more.empty() ? "" : ",", more);
        Actor& actor = Make(json, {.position = position}).RequireComponent<Actor>();
        actor.Health().SetMaxHealth(100.0f);
        return actor;
    }

    static void GiveStat(Actor& actor, std::string_view name, float value) {
        actor.Stat().AddStat(name, value, 0.0f, 1000.0f);
    }
};
