#pragma once

#include "data/tables/RecordMap.h"
#include "framework/types/ChestType.h"
#include "framework/types/LootParams.h"

#include <string>
#include <vector>

/// The label on a pack, which shows the member's name.
enum class PackageTag { None = -1, Hot = 0, Best = 1 };
BOOST_DESCRIBE_ENUM(PackageTag, None, Hot, Best)

struct ChestData {
    ChestType Type = ChestType::Silver;
    /// Gems for one opening.
    int Cost = 0;
    /// Seconds from one free opening to the next.
    double TimeFree = 25200.0;
    /// The free opening asks for an advertisement first.
    bool ShowAds = false;
    /// Every so many openings, one has the special content; -1 for never.
    int MaxSpecial = -1;
};

struct GemData {
    /// Also names the picture, "Textures/Gem/Gem_<id>".
    int Id = 0;
    float Price = 0.0f;
    int Quantity = 0;
    PackageTag Tag = PackageTag::None;
};

struct GoldData {
    /// Also names the picture, "Textures/Gold/Gold_<id>".
    int Id = 0;
    /// In gems.
    int Price = 0;
    int Quantity = 0;
    PackageTag Tag = PackageTag::None;
};

struct OfferData {
    /// Also names the title, "OfferName/<id>", and the video, "Offer_<id>".
    int Id = 0;
    /// The chapter whose clearing unlocks it. Below 0, it runs from the first start.
    int Chapter = 0;
    float Cost = 0.0f;
    float Price = 0.0f;
    /// The discount shown, in per cent.
    float Sale = 0.0f;
    /// The multiple of its worth that is shown.
    int XValue = 0;
    /// How often it can be taken.
    int Limit = 0;
    std::vector<::LootParams> LootParams;
    /// Seconds that it runs once unlocked.
    double Time = 0.0;
    std::string Product;
};

class ChestTable {
public:
    ChestTable();

    /// Null when there is none.
    const ChestData* GetData(ChestType type) const { return chestTable.Find(type); }

    RecordMap<ChestType, ChestData> chestTable{"chest"};
};

class GemTable {
public:
    GemTable();

    /// In table order.
    std::vector<GemData> lst;
};

class GoldTable {
public:
    GoldTable();

    /// In table order.
    std::vector<GoldData> lst;
};

class OfferTable {
public:
    OfferTable();

    RecordMap<int, OfferData> dic{"offer"};
};
