/*
 * Hands alpha and touch blocking down through the look, but answers for interaction by climbing
 * the parents at each call. Groups add up: two alphas of 0.5 give 0.25, and a single refusal holds
 * for everything below.
 */
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Extends<Component>();
    schema.Field("alpha", &CanvasGroup::m_Alpha);
    schema.Field("blocksTouches", &CanvasGroup::m_BlocksTouches);
    schema.Field("interactable", &CanvasGroup::m_IsInteractable);
    schema.Operation("SetAlpha", &CanvasGroup::SetAlpha);
}

bool CanvasGroup::AllowInteraction(const Object& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->m_IsInteractable) {
        return false;
    }
    return !object.Parent() || AllowInteraction(*object.Parent());
}

void CanvasGroup::Modify(Look& look) const {
    look.tint.a *= m_Alpha;
    look.takesTouches = look.takesTouches && m_BlocksTouches;
}

} // namespace Engine
