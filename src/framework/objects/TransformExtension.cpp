/*
 * Helpers for an object's children, its rotation towards a target and its combined bounds. The
 * overloads that take a target object pass its world position on to those that take a point.
 */
#include "framework/objects/TransformExtension.h"

#include "engine/render/Renderer.h"

#include <glm/common.hpp>

#include <ranges>

using Engine::Object;
using Engine::Vec2;

namespace TransformExtension {

void DisableChildren(Object& object) {
    // A disable callback may move children away.
    for (int index = object.ChildCount() - 1; index >= 0; index = std::min(index, object.ChildCount()) - 1) {
        // The index is clamped afterwards: if disabling child 4 of five leaves only two children,
        // the next index is min(4, 2) - 1 = 1.
        object.Child(index).SetActive(false);
    }
}

void DestroyChildren(Object& object) {
    for (const auto& child : object.Children() | std::views::reverse) {
        Engine::Destroy(*child);
    }
}

void DestroyChildren(Object& object, std::string_view name, bool exact) {
    for (const auto& child : object.Children() | std::views::reverse) {
        // Goes down first, so the matches below a child are destroyed before the child itself.
        DestroyChildren(*child, name, exact);
        // Without `exact`, the name "Slot" also takes "Slot_3".
        if (exact ? child->Name() == name : child->Name().find(name) != std::string::npos) {
            Engine::Destroy(*child);
        }
    }
}

Object* GetChildByName(Object& object, std::string_view name, bool canCreateIfNull) {
    Object* child = object.Find(name);
    return child || !canCreateIfNull ? child : &Object::Create(std::string(name), &object);
}

void SetParentUI(Object& object, Object& parent) {
    // Of the world pose kept here, only the rotation outlasts the two resets below.
    object.SetParent(&parent, Engine::Keep::WorldPose);
    object.SetLocalScale(Vec2(1.0f));
    object.SetLocalPosition(Vec2(0.0f));
}

void LookAtAxisX2D(Object& object, Vec2 targetPosition) {
    object.SetLocalRotation(Engine::AngleOf(targetPosition - object.Position()));
}

void LookAtAxisX2D(Object& object, const Object& target) {
    LookAtAxisX2D(object, target.Position());
}

void LookAtAxisY2D(Object& object, Vec2 targetPosition) {
    const Vec2 direction = targetPosition - object.Position();
    // Turns the direction back by 90 degrees, because the y axis is to point along it: straight
    // up, (0, 1), becomes (1, 0) and gives the angle 0.
    object.SetLocalRotation(Engine::AngleOf({direction.y, -direction.x}));
}

void LookAtAxisY2D(Object& object, const Object& target) {
    LookAtAxisY2D(object, target.Position());
}

void LookAt2D(Object& object, Vec2 forward) {
    object.SetRotation(Engine::AngleOf(forward));
}

Engine::Rect CombineBounds(const Object& object) {
    const std::vector<Engine::Renderer*> renderers = object.GetComponentsInChildren<Engine::Renderer>();
    if (renderers.empty()) {
        Engine::Fail("{} has no renderer to take bounds from", object.Path());
    }
    // Starts from a real box, since an empty one at the origin would be drawn into the result.
    // Boxes (0, 0)-(2, 1) and (1, -1)-(3, 0) combine to (0, -1)-(3, 1).
    Engine::Rect combined = renderers.front()->WorldBounds();
    for (const Engine::Renderer* renderer : renderers | std::views::drop(1)) {
        const Engine::Rect bounds = renderer->WorldBounds();
        combined = {glm::min(combined.min, bounds.min), glm::max(combined.max, bounds.max)};
    }
    return combined;
}

} // namespace TransformExtension
