#pragma once

#include "engine/core/Lifetime.h"
#include "player/loot/Loot.h"

#include <map>
#include <span>

/// Writes one kind of loot into the player's records.
class ILootProcessor {
public:
    virtual ~ILootProcessor() = default;

    virtual ::LootType LootType() const = 0;

    /// It throws for loot of another kind.
    virtual void ProcessingLoot(const ILoot& loot) const = 0;
};

/// Grants loot. Every reward of the game ends here.
class LootHandler : public Engine::Tracked {
public:
    /// A second processor of one type is refused, with an error in the log.
    void AddLootProcessor(std::unique_ptr<ILootProcessor> processor);

    /// False only when no processor takes its type: one that finds nothing to grant has handled it too.
    bool HandleLoot(const ILoot& loot) const;

    /// Grants them in order, and is always true.
    bool HandleLoot(std::span<const LootPtr> loots) const;

    /// Null when there is none of that class.
    template <class T>
    const T* GetLootProcessor() const {
        for (const auto& [type, processor] : m_LootProcessors) {
            if (const T* match = dynamic_cast<const T*>(processor.get())) {
                return match;
            }
        }
        return nullptr;
    }

private:
    std::map<LootType, std::unique_ptr<ILootProcessor>> m_LootProcessors;
};
