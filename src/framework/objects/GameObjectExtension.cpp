/*
 * Compares an object's layer with a named one, and moves whole object trees to a layer.
 */
#include "framework/objects/GameObjectExtension.h"

#include "engine/core/Quote.h"
#include "engine/scene/Layers.h"

namespace GameObjectExtension {

bool CompareLayer(const Engine::Object& object, std::string_view layerName) {
    // An unknown name finds an empty optional, which equals no number, so the answer is false.
    return Engine::Layers::Get().Find(layerName) == object.Layer();
}

void SetLayerRecursively(Engine::Object& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) {
        SetLayerRecursively(*child, layer);
    }
}

void SetLayerRecursively(Engine::Object& object, std::string_view layerName) {
    const std::optional<int> layer = Engine::Layers::Get().Find(layerName);
    // Resolved once, before the tree is touched, so an unknown name changes nothing.
    if (!layer) {
        Engine::Fail("there is no layer {} to put {} on", Engine::Quote(layerName), object.Path());
    }
    SetLayerRecursively(object, *layer);
}

} // namespace GameObjectExtension
