#pragma once

#include "engine/ui/Look.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Hides what lies outside its rectangle, on its object and below it, from the eye and from touches. Turned, it clips
/// to the upright box around it.
class Clip : public WidgetPart, public ILookModifier {
public:
    static void Describe(Schema<Clip>& schema);

    void Modify(Look& look) const override;

private:
    Insets m_Inset;
};

} // namespace Engine
