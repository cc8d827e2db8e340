#pragma once

#include "engine/core/Facility.h"
#include "engine/ui/Canvas.h"

namespace Engine {

/// Knows the enabled canvases.
class Canvases : public Facility<Canvases> {
public:
    /// The layout step of the frame.
    void UpdateLayouts() const;

    /// Those that draw anything themselves, the hindmost first.
    std::vector<Canvas*> InDrawingOrder() const;

private:
    friend class Canvas;

    std::vector<Canvas*> m_Enabled;
};

} // namespace Engine
