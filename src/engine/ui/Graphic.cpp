/*
 * Registers the fields that graphics have in common, which Image takes over by extending this
 * schema.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Extends<Component>();
    schema.Field("color", &Graphic::m_Color);
    schema.Field("grey", &Graphic::m_IsGrey);
    schema.Field("blend", &Graphic::m_Blend);
    schema.Field("takesTouches", &Graphic::m_TakesTouches);
}

} // namespace Engine
