#pragma once

#include "engine/scene/ObjectPool.h"

namespace LeanGameObjectPoolExtension {

/// Spawns from `pool` with a whole pose, which counts in the world when `worldPositionStays`. A pool serves one
/// template for life, so any other prefab comes from a pool of its own. A missing prefab is logged and answers none.
Engine::Ref<Engine::Object> Spawn(Engine::ObjectPool& pool, const Engine::Object* prefab, Engine::Vec2 localPosition,
                                  float localRotation, Engine::Vec2 localScale, Engine::Object* parent,
                                  bool worldPositionStays);

} // namespace LeanGameObjectPoolExtension
