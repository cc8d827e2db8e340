/*
 * Loads a list of effects and indexes it by id once, so that `Get` is a map lookup.
 */
#include "battle/units/effects/SOVfxData.h"

#include "engine/core/Quote.h"

void SOVfxData::VfxItem::Describe(Engine::Schema<VfxItem>& schema) {
    schema.Required("id", &VfxItem::Id);
    schema.Required("prefab", &VfxItem::Prefab);
}

void SOVfxData::Describe(Engine::Schema<SOVfxData>& schema) {
    schema.Field("vfx", &SOVfxData::m_Vfx);
}

const SOVfxData::VfxItem* SOVfxData::Get(std::string_view id) const {
    const auto found = m_RuntimeDictionary.find(id);
    return found == m_RuntimeDictionary.end() ? nullptr : found->second;
}

void SOVfxData::OnLoad() {
    // The map's keys and pointers refer into `m_Vfx` itself, hence the loop by reference; adding
    // or removing items afterwards would leave them dangling.
    for (const VfxItem& item : m_Vfx) {
        if (!m_RuntimeDictionary.emplace(item.Id, &item).second) {
            Engine::Fail("the effect {} is listed twice", Engine::Quote(item.Id));
        }
    }
}
