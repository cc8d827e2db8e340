#pragma once

#include "engine/scene/Object.h"

#include <string_view>

namespace GameObjectExtension {

bool CompareLayer(const Engine::Object& object, std::string_view layerName);

/// Inactive descendants are included. An unknown name is an `Error`.
void SetLayerRecursively(Engine::Object& object, int layer);
void SetLayerRecursively(Engine::Object& object, std::string_view layerName);

} // namespace GameObjectExtension
