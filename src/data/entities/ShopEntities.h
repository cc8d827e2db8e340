#pragma once

#include "data/entities/TableEntity.h"

// The goods of the shop. The records in data/tables/ShopTables.h say what the columns mean.

class DB_Chest final : public TableEntity<DB_Chest> {
    DB_COLUMNS((std::string, Type), (int, Cost), (double, TimeFree), (bool, ShowAds), (int, MaxSpecial),
               (int, KeyMoney))
};

class DB_Gem final : public TableEntity<DB_Gem> {
    DB_COLUMNS((int, Id), (float, Price), (int, Quantity), (int, Tag), (std::string, Product))
};

class DB_Gold final : public TableEntity<DB_Gold> {
    DB_COLUMNS((int, Id), (int, Price), (int, Quantity), (int, Tag))
};

class DB_Offer final : public TableEntity<DB_Offer> {
    DB_COLUMNS((int, Id), (int, Chapter), (float, Cost), (float, Price), (float, Sale), (int, XValue), (int, Limit),
               (Texts, LootParams), (double, Time), (std::string, Product))
};

// What a chest can drop; the chest screen opens "Chest<type>" by name, with an "S" for the special content. A row is a
// `LootType`, with the currency in `ID`, and drops with the chance `RateItem`. `RateRarity` weighs the positions of the
// other two lists, which for cards are the rarities: the amount as "min-max", and the chance of a card not yet owned.
#define DROP_COLUMNS                                                                                                   \
    (std::string, Type), (std::string, ID), (Texts, AboutAmount), (float, RateItem), (Floats, RateRarity),             \
        (Floats, RateNew)

class DB_Chest0 final : public TableEntity<DB_Chest0> {
    DB_COLUMNS(DROP_COLUMNS)
};

class DB_Chest1 final : public TableEntity<DB_Chest1> {
    DB_COLUMNS(DROP_COLUMNS)
};

class DB_Chest1S final : public TableEntity<DB_Chest1S> {
    DB_COLUMNS(DROP_COLUMNS)
};

#undef DROP_COLUMNS
