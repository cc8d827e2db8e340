/*
 * Subscribes to the event object from start to destruction, and answers its calls by looking the
 * id up and cloning the prefab found.
 */
#include "battle/units/effects/VfxSpawner.h"

#include "engine/scene/ObjectPool.h"

void VfxSpawner::Describe(Engine::Schema<VfxSpawner>& schema) {
    schema.Extends<Component>();
    schema.Required("vfxData", &VfxSpawner::m_VfxData);
    schema.Required("vfxEvent", &VfxSpawner::m_VfxEvent);
}

void VfxSpawner::SpawnVfx(std::string_view id, Engine::Vec2 position, float rotation) {
    if (const SOVfxData::VfxItem* item = m_VfxData->Get(id)) {
        Engine::Spawn(item->Prefab, {.parent = &GetObject(), .position = position, .rotation = rotation});
    }
}

void VfxSpawner::OnStart() {
    m_VfxEvent->OnSpawnEffect.Add({this, &VfxSpawner::SpawnVfx});
}

void VfxSpawner::OnDestroy() {
    // Names the same object and method as the Add in OnStart, so the event stops calling this
    // component.
    m_VfxEvent->OnSpawnEffect.Remove({this, &VfxSpawner::SpawnVfx});
}
