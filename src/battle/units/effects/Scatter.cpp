/*
 * Rolls each axis separately between 0 and 1 and places the object at that point of the area,
 * relative to its parent.
 */
#include "battle/units/effects/Scatter.h"

#include "engine/core/Random.h"

void Scatter::Describe(Engine::Schema<Scatter>& schema) {
    schema.Extends<Component>();
    schema.Required("area", &Scatter::m_Area);
}

void Scatter::OnEnable() {
    Engine::Random& random = Engine::Random::Get();
    GetObject().SetLocalPosition(m_Area.At({random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)}));
}
