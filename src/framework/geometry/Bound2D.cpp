/*
 * Describes the bound's fields to the schema and draws points about its centre.
 */
#include "framework/geometry/Bound2D.h"

#include "engine/scene/schema/Schema.h"
#include "framework/random/Random.h"

namespace Core {

void Bound2D::Describe(Engine::Schema<Bound2D>& schema) {
    schema.Field("xLow", &Bound2D::XLow);
    schema.Field("xHigh", &Bound2D::XHigh);
    schema.Field("yLow", &Bound2D::YLow);
    schema.Field("yHigh", &Bound2D::YHigh);
    schema.Field("xOffset", &Bound2D::XOffset);
    schema.Field("yOffset", &Bound2D::YOffset);
}

// Edges -2 and 2 with an offset of 6 put the centre at 3, so x lies between 1 and 5.
Engine::Vec2 Bound2D::RandomPointInBound2D() const {
    return Utility::Random::RandomPointInBound2D(*this) + Center();
}

} // namespace Core
