/*
 * Finds the creator for a description's type and lets it build the loot. An unknown type and a
 * malformed description both end in the shared `NullLoot`, so one bad reward does not stop the
 * others of a list.
 */
#include "player/loot/LootFactory.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "engine/text/Format.h"

#include <fmt/format.h>

void LootFactory::AddLootCreator(std::unique_ptr<ILootCreator> creator) {
    // Read before the move, which leaves `creator` empty.
    const LootType type = creator->LootType();
    lootCreators[type] = std::move(creator);
}

LootPtr LootFactory::CreateLoot(const LootParams& description) const {
    const auto found = lootCreators.find(description.LootType());
    if (found == lootCreators.end()) {
        return NullLoot::Instance();
    }
    try {
        return found->second->ParseLootData(description);
    } catch (const Engine::Error& error) {
        const std::string reward =
            fmt::format("{};{}", Engine::ToText(description.LootType()), fmt::join(description.Params(), ";"));
        Engine::Log::Error("the reward {} gives nothing: {}", Engine::Quote(reward), error.what());
        return NullLoot::Instance();
    }
}

LootList LootFactory::CreateLoot(std::span<const LootParams> descriptions) const {
    LootList loots;
    for (const LootParams& description : descriptions) {
        // A failed description still adds its `NullLoot`, so the result has the length and the
        // positions of the input.
        loots.push_back(CreateLoot(description));
    }
    return loots;
}
