/*
 * Flattens the objects of one canvas into drawable items, widgets to lay out and a chain of look
 * scopes. Collect walks the tree, and afterwards UpdateLooks and RunLayouts only run along the
 * lists. A scope names its outer one by index and is pushed after it, so a single forward pass
 * settles every look.
 */
#include "engine/ui/CanvasContents.h"

#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

bool IsLeftOut(const Object& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    // Leaving out an object leaves out all below it. A canvas that overrides the sorting collects
    // its own part.
    return !object.IsActiveInHierarchy() || (canvas && (!canvas->IsEnabled() || canvas->OverridesSorting()));
}

} // namespace

void CanvasContents::Collect(Object& root, const Object& outermost) {
    m_Items.clear();
    m_LaidOut.clear();
    m_Scopes.assign(1, Scope());
    const std::size_t inherited = EnterAncestors(root, outermost);
    // Having no modifier, this scope makes UpdateLooks drop the clip from above while tint,
    // greyness and touches carry on.
    m_Scopes.push_back({.outer = inherited});
    Walk(root, m_Scopes.size() - 1);
}

std::size_t CanvasContents::EnterAncestors(const Object& object, const Object& outermost) {
    // Climbs to the outermost object first, so that its modifiers come first. The modifiers on
    // `object` itself are left to Walk.
    return &object == &outermost ? 0 : Enter(*object.Parent(), EnterAncestors(*object.Parent(), outermost));
}

std::size_t CanvasContents::Enter(const Object& object, std::size_t scope) {
    for (const auto& component : object.Components()) {
        const auto* modifier = dynamic_cast<const ILookModifier*>(component.get());
        if (modifier && component->IsActiveAndEnabled()) {
            m_Scopes.push_back({.modifier = modifier, .outer = scope});
            scope = m_Scopes.size() - 1;
        }
    }
    return scope;
}

void CanvasContents::Walk(Object& object, std::size_t scope) {
    Widget* widget = Widget::Find(object);
    if (widget && widget->NeedsLayout()) {
        // Listed before the children are walked, so an outer layout runs before those inside it.
        m_LaidOut.push_back(widget);
    }
    // All modifiers of the object are entered before its items are listed, so they also affect
    // parts that stand ahead of them.
    scope = Enter(object, scope);
    for (const auto& component : object.Components()) {
        if (auto* part = dynamic_cast<WidgetPart*>(component.get()); widget && part && part->IsActiveAndEnabled()) {
            m_Items.push_back({part, dynamic_cast<Graphic*>(part), widget, scope});
        }
    }
    for (const auto& child : object.Children()) {
        if (!IsLeftOut(*child)) {
            Walk(*child, scope);
        }
    }
}

void CanvasContents::UpdateLooks() {
    for (Scope& scope : std::span(m_Scopes).subspan(1)) {
        scope.look = m_Scopes[scope.outer].look;
        if (scope.modifier) {
            scope.modifier->Modify(scope.look);
        } else {
            scope.look.clip.reset();
        }
    }
}

void CanvasContents::RunLayouts() const {
    for (Widget* widget : m_LaidOut) {
        widget->RunLayout();
    }
}

} // namespace Engine
