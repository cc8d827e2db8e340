/*
 * Runs the layouts of the enabled canvases, outermost ones first, and sorts those with contents of
 * their own for drawing.
 */
#include "engine/ui/Canvases.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

void Canvases::UpdateLayouts() const {
    // A nested canvas gets its size from the one around it.
    for (const bool nested : {false, true}) {
        for (Canvas* canvas : m_Enabled) {
            if ((canvas->ParentCanvas() != nullptr) == nested) {
                Guarded([canvas] { canvas->UpdateLayout(); }, [canvas] { return canvas->GetObject().Path(); });
            }
        }
    }
}

std::vector<Canvas*> Canvases::InDrawingOrder() const {
    // A copy, so that canvases without contents stay registered. Asking for the contents also
    // brings their lists and looks up to date.
    std::vector<Canvas*> canvases = m_Enabled;
    std::erase_if(canvases, [](Canvas* canvas) { return !canvas->Contents(); });
    std::ranges::sort(canvases, [](const Canvas* first, const Canvas* second) { return DrawsBefore(*first, *second); });
    return canvases;
}

} // namespace Engine
