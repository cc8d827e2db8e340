#pragma once

#include "battle/shared/ActorVariable.h"
#include "battle/units/bullets/Shooter.h"

class Map;

/// A shooter that spreads its bullets evenly over some game time, the first at once. They leave its fire point, or
/// without one come out of the sky beyond the map's right edge.
class Barrage : public Shooter {
public:
    static void Describe(Engine::Schema<Barrage>& schema);

protected:
    ~Barrage() = default;

    void ValidateBarrage() const;

    /// For the component to start, so that it outlasts the skill and ends with the object's activity. Barrages may
    /// overlap.
    Engine::Routine FireBarrage(Engine::Ref<Actor> caster, Engine::Ref<const DamageDealer> dealer) const;

    /// Asked for each bullet. None breaks the barrage off.
    virtual std::optional<Engine::Vec2> AimPoint() const = 0;

    /// Null when the template names no map.
    const Map* Battlefield() const;

private:
    Shot ShotFromSky() const;

    float m_Duration = 1.0f;
    int m_BulletPerAttack = 1;
    ActorVariable* m_MapActor = nullptr;
};
