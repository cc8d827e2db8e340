/*
 * Turns one loot into several pooled pieces. Each creator checks that the template's class suits
 * the loot, splits the amount with Shares, and then fills in and spawns a clone for each share.
 */
#include "player/collect/CollectCreators.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "framework/core/GameCore.h"
#include "framework/pools/PoolMgr.h"
#include "player/collect/CollectObjects.h"

namespace {

// Range excludes its upper end, hence the + 1. An amount of 23 in 5 pieces gives five shares of 4
// and a sixth of 3. If the amount is smaller than the number of pieces, the equal shares are 0 and
// the last one carries it all: 3 in 5 pieces gives five zeros and a 3.
std::vector<int> Shares(int amount, int fewestPieces, int mostPieces) {
    const int pieces = Engine::Random::Get().Range(fewestPieces, mostPieces + 1);
    std::vector<int> shares(static_cast<std::size_t>(pieces), amount / pieces);
    if (const int rest = amount % pieces; rest > 0) {
        shares.push_back(rest);
    }
    return shares;
}

/// The exact class counts: wood that flew as gold would end in the wallet, and gold that flew as wood would be lost.
template <class Piece>
const Piece& As(const PieceTemplate& source) {
    const BaseCollectObject& piece = *source;
    // A dynamic_cast would not do here, because WoodCollectObject derives from
    // CurrencyCollectObject and would pass for it.
    if (typeid(piece) != typeid(Piece)) {
        Engine::Fail("the template {} is no {}", source.Root().Name(), Engine::TypeName<Piece>());
    }
    return static_cast<const Piece&>(piece);
}

template <class Piece>
Piece& TakePiece(const Piece& source, int share, Engine::Vec2 position, BaseLootCollector* collector) {
    // The clone comes from a pool, so share and counter are set anew each time. The caller still
    // has to call Spawn, after any other field is filled in.
    Piece& piece = *GameCore::Pool().Spawn(&source, position, 0.0f);
    piece.Amount = share;
    piece.SetCollector(collector);
    return piece;
}

} // namespace

void CurrencyCollectCreator::CreateCollectObject(const ILoot& loot, const PieceTemplate& piece, Engine::Vec2 position,
                                                 BaseLootCollector* collector) const {
    // Throws std::bad_cast if the loot says it is currency but is no CurrencyLoot.
    const CurrencyType type = dynamic_cast<const CurrencyLoot&>(loot).CurrencyType();
    if (type != CurrencyType::Silver && type != CurrencyType::Gold && type != CurrencyType::Gem) {
        Engine::Log::Error("Not implement this loot drop {}", Engine::ToText(type));
        return;
    }
    // Silver is the currency that flies as wood. Both branches end as the base class, so one loop
    // serves all three currencies.
    const CurrencyCollectObject& source =
        type == CurrencyType::Silver ? As<WoodCollectObject>(piece) : As<CurrencyCollectObject>(piece);
    for (const int share : Shares(loot.Amount(), 5, 9)) {
        CurrencyCollectObject& clone = TakePiece(source, share, position, collector);
        // Must come before Spawn, which grants at once when there is no counter and reads this
        // type to do so.
        clone.CurrencyType = type;
        clone.Spawn();
    }
}

void StaminaCollectCreator::CreateCollectObject(const ILoot& loot, const PieceTemplate& piece, Engine::Vec2 position,
                                                BaseLootCollector* collector) const {
    const StaminaCollectObject& source = As<StaminaCollectObject>(piece);
    // An amount of 7 in 3 pieces makes shares of 2, 2, 2 and 1.
    for (const int share : Shares(loot.Amount(), 3, 4)) {
        TakePiece(source, share, position, collector).Spawn();
    }
}
