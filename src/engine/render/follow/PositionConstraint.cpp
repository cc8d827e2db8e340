/*
 * Places its object at the weighted mean of other objects' positions, plus an offset.
 */
#include "engine/render/follow/PositionConstraint.h"

namespace Engine {

void PositionConstraint::Source::Describe(Schema<Source>& schema) {
    schema.Field("object", &Source::object);
    schema.Field("weight", &Source::weight);
}

void PositionConstraint::Describe(Schema<PositionConstraint>& schema) {
    schema.Extends<Component>();
    schema.Field("sources", &PositionConstraint::m_Sources);
    schema.Field("offset", &PositionConstraint::m_Offset);
}

void PositionConstraint::Follow() const {
    Vec2 sum(0.0f);
    float total = 0.0f;
    for (const Source& source : m_Sources) {
        if (source.object) {
            sum += source.object->Position() * source.weight;
            total += source.weight;
        }
    }
    // Keeps the division from meeting a total of 0. Sources at 0 with weight 1 and at 10 with
    // weight 3 give 7.5.
    if (total > 0.0f) {
        GetObject().SetPosition(sum / total + m_Offset);
    }
}

} // namespace Engine
