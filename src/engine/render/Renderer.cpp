/*
 * Keeps a renderer in the scene pass for as long as it is enabled, and compares two renderers by
 * places worked out on the spot, not by the last sorted frame.
 */
#include "engine/render/Renderer.h"

#include "engine/render/ScenePass.h"

namespace Engine {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Extends<Sortable>();
    schema.Field("tint", &Renderer::m_Tint);
    schema.Field("grey", &Renderer::m_Grey);
    // The flash amount is no field: it starts at 0 and changes only through `SetFlashAmount`.
    schema.Field("blend", &Renderer::m_Blend);
}

Rect Renderer::WorldBounds() const {
    return Rect::FromCenter(GetObject().Position(), Vec2(0.0f));
}

void Renderer::OnEnable() {
    ScenePass::Get().Add(*this);
}

void Renderer::OnDisable() {
    ScenePass::Get().Remove(*this);
}

bool DrawsBefore(const Renderer& first, const Renderer& second) {
    const ScenePass& pass = ScenePass::Get();
    return ScenePass::Precedes(pass.PlaceOf(first), pass.PlaceOf(second));
}

} // namespace Engine
