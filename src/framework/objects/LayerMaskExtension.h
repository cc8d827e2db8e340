/*
 * Adds layers to a mask, removes them and tests an object against it, always by value.
 */
#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"

/// A layer's number counts modulo 32.
namespace LayerMaskExtension {

constexpr Engine::LayerMask AddLayer(Engine::LayerMask mask, int layer) {
    // The bitwise and does the wrapping: layer 33 becomes 33 & 31 = 1.
    return mask | Engine::LayerMask::Of(layer & (Engine::Layers::Count - 1));
}

constexpr Engine::LayerMask RemoveLayer(Engine::LayerMask mask, int layer) {
    return {mask.bits & ~AddLayer({}, layer).bits};
}

inline bool Contains(Engine::LayerMask mask, const Engine::Object& object) {
    return mask.Contains(object.Layer());
}

} // namespace LayerMaskExtension
