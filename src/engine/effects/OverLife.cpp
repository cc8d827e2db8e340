/*
 * Reads a random range from JSON and refuses reversed ends.
 */
#include "engine/effects/OverLife.h"

#include "engine/assets/Json.h"

namespace Engine {

void RandomRange::Read(const Json& json, const FieldContext&) {
    const Vec2 ends = json.AsVec2();
    // Equal ends pass and give a fixed value.
    if (ends.x > ends.y) {
        json.Fail("expected [min, max]");
    }
    min = ends.x;
    max = ends.y;
}

} // namespace Engine
