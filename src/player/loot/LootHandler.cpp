/*
 * Passes loot to the processor registered under its type, which writes it into the player's
 * records. `NullLoot` has the type None, for which `LootMgr` registers no processor, so it has no
 * effect.
 */
#include "player/loot/LootHandler.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"

void LootHandler::AddLootProcessor(std::unique_ptr<ILootProcessor> processor) {
    const LootType type = processor->LootType();
    if (!m_LootProcessors.try_emplace(type, std::move(processor)).second) {
        Engine::Log::Error("Duplicated loot processor {}", Engine::ToText(type));
    }
}

bool LootHandler::HandleLoot(const ILoot& loot) const {
    const auto found = m_LootProcessors.find(loot.LootType());
    if (found == m_LootProcessors.end()) {
        return false;
    }
    found->second->ProcessingLoot(loot);
    return true;
}

bool LootHandler::HandleLoot(std::span<const LootPtr> loots) const {
    for (const LootPtr& loot : loots) {
        // The answer is ignored: loot without a processor is skipped, and the rest is still
        // granted.
        HandleLoot(*loot);
    }
    return true;
}
