#pragma once

#include "player/collect/BaseCollectObject.h"
#include "player/loot/Loot.h"

#include <map>

/// Splits one kind of loot into flying pieces, whose shares add up to its amount.
class ICollectCreator {
public:
    virtual ~ICollectCreator() = default;

    virtual ::LootType LootType() const = 0;

    /// `position` is in the world. Without a `collector` the shares are granted inside the call. A template that is
    /// missing, or whose piece does not carry this loot, is an `Error`.
    virtual void CreateCollectObject(const ILoot& loot, const PieceTemplate& piece, Engine::Vec2 position,
                                     BaseLootCollector* collector) const = 0;
};

/// For loot that cannot fly: it spawns nothing and grants nothing.
class NullCollectObject final : public ICollectCreator {
public:
    static const ICollectCreator& Instance() {
        static const NullCollectObject instance;
        return instance;
    }

    ::LootType LootType() const override { return LootType::None; }
    void CreateCollectObject(const ILoot&, const PieceTemplate&, Engine::Vec2, BaseLootCollector*) const override {}
};

class LootCollectFactory {
public:
    /// Takes the place of an earlier creator of the same type.
    void AddCollectCreator(std::unique_ptr<ICollectCreator> creator) {
        const LootType type = creator->LootType();
        collectCreators[type] = std::move(creator);
    }

    /// The creator for the loot's type, or else the `NullCollectObject`.
    const ICollectCreator& Create(const ILoot& loot) const {
        const auto found = collectCreators.find(loot.LootType());
        return found == collectCreators.end() ? NullCollectObject::Instance() : *found->second;
    }

private:
    std::map<LootType, std::unique_ptr<ICollectCreator>> collectCreators;
};
