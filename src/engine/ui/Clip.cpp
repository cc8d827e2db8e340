/*
 * Narrows the inherited clip to the world box around the widget's inset rectangle; nested clips
 * leave only what they share.
 */
#include "engine/ui/Clip.h"

namespace Engine {

void Clip::Describe(Schema<Clip>& schema) {
    schema.Extends<Component>();
    schema.Field("inset", &Clip::m_Inset);
}

void Clip::Modify(Look& look) const {
    const Rect rect = GetObject().WorldTransform().Bounds(m_Inset.Shrink(GetWidget().LocalRect()));
    look.clip = look.clip ? look.clip->Intersection(rect) : rect;
}

} // namespace Engine
