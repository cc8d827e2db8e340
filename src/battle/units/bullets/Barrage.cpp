/*
 * Fires a series of bullets as a coroutine, which looks up a start and an aim afresh for each
 * bullet, hands both to `Launch` and then waits. The deriving component supplies the aim, calls
 * `ValidateBarrage` while it is validated, and starts the routine.
 */
#include "battle/units/bullets/Barrage.h"

#include "battle/units/actors/Map.h"
#include "engine/core/Random.h"

namespace {

// From the middle of the map's right edge.
constexpr float SkyOffset = 1.0f;
constexpr float LowestSky = 7.2f;
constexpr float HighestSky = 9.6f;

} // namespace

void Barrage::Describe(Engine::Schema<Barrage>& schema) {
    schema.Extends<Shooter>();
    schema.Field("duration", &Barrage::m_Duration);
    schema.Field("bulletPerAttack", &Barrage::m_BulletPerAttack);
    schema.Field("mapActor", &Barrage::m_MapActor);
}

void Barrage::ValidateBarrage() const {
    if (m_BulletPerAttack < 1) {
        Engine::Fail(R"("bulletPerAttack" must be at least 1)");
    }
}

Engine::Routine Barrage::FireBarrage(Engine::Ref<Actor> caster, Engine::Ref<const DamageDealer> dealer) const {
    if (!BulletPrefab()) {
        co_return;
    }
    // A duration of 1 with 4 bullets gives a step of 0.25, so they leave at 0, 0.25, 0.5 and 0.75.
    // `ValidateBarrage` keeps the divisor above 0.
    const float spawnStep = m_Duration / static_cast<float>(m_BulletPerAttack);
    for (int fired = 0; fired < m_BulletPerAttack; ++fired) {
        Shot shot = HasFirePoint() ? ShotFromFirePoint() : ShotFromSky();
        const std::optional<Engine::Vec2> aim = AimPoint();
        if (!aim) {
            co_return;
        }
        shot.targetPosition = *aim;
        Launch(*caster, *dealer, shot);
        co_await Engine::Seconds(spawnStep);
    }
}

const Map* Barrage::Battlefield() const {
    return m_MapActor ? &Map::Of(m_MapActor->Value()) : nullptr;
}

Shooter::Shot Barrage::ShotFromSky() const {
    const Map* map = Battlefield();
    // Without a map the bullet starts from the world's origin, unrotated.
    if (!map) {
        return {};
    }
    const Core::Bound2D& bound = map->MapBound();
    const float height = Engine::Random::Get().Range(LowestSky, HighestSky);
    return {.position = {bound.MidRightX() + SkyOffset, bound.MidRightY() + height}};
}
