/*
 * Fills the shop's tables from their rows. Chests and offers go into maps, where a repeated key is
 * an error, while gem and gold packs go into plain lists that keep the row order and do not
 * compare ids.
 */
#include "data/tables/ShopTables.h"

#include "data/entities/ShopEntities.h"
#include "data/tables/LootColumn.h"
#include "engine/core/Quote.h"

namespace {

ChestData ReadChest(const DB_Chest& row) {
    const std::optional<ChestType> type = Engine::EnumFromName<ChestType>(row.Type());
    // An unknown name stops the load and is quoted with its cell. The names in the message are
    // fixed text, so a new ChestType needs them changed too.
    if (!type) {
        Engine::Fail(R"({}: expected "Silver" or "Golden", found {})", row.Place("Type"), Engine::Quote(row.Type()));
    }
    return {.Type = *type,
            .Cost = row.Cost(),
            .TimeFree = row.TimeFree(),
            .ShowAds = row.ShowAds(),
            .MaxSpecial = row.MaxSpecial()};
}

// The caller names Pack, and Entity is deduced from the row. The braces refuse narrowing, so the
// Price column has to fit the pack's type, a float for gems and an int for gold.
template <class Pack, class Entity>
Pack ReadPack(const Entity& row) {
    return {.Id = row.Id(), .Price = row.Price(), .Quantity = row.Quantity(), .Tag = PackageTag{row.Tag()}};
}

OfferData ReadOffer(const DB_Offer& row) {
    return {.Id = row.Id(),
            .Chapter = row.Chapter(),
            .Cost = row.Cost(),
            .Price = row.Price(),
            .Sale = row.Sale(),
            .XValue = row.XValue(),
            .Limit = row.Limit(),
            .LootParams = ReadLootColumn(row),
            .Time = row.Time(),
            .Product = row.Product()};
}

} // namespace

ChestTable::ChestTable() {
    DB_Chest::ForEachEntity([this](const DB_Chest& row) {
        // Read first, because the key is the parsed type and not the text of the cell.
        const ChestData chest = ReadChest(row);
        chestTable.Add(chest.Type, chest, row, "Type");
    });
}

GemTable::GemTable() {
    DB_Gem::ForEachEntity([this](const DB_Gem& row) { lst.push_back(ReadPack<GemData>(row)); });
}

GoldTable::GoldTable() {
    DB_Gold::ForEachEntity([this](const DB_Gold& row) { lst.push_back(ReadPack<GoldData>(row)); });
}

OfferTable::OfferTable() {
    DB_Offer::ForEachEntity([this](const DB_Offer& row) { dic.Add(row.Id(), ReadOffer(row), row, "Id"); });
}
