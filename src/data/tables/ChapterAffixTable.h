#pragma once

#include "data/tables/RecordMap.h"

#include <string>
#include <vector>

/// An ability that a battle can offer.
struct AffixData {
    /// The first of `Params`; an `Error` when there is none.
    const std::string& AffixType() const;

    int Id = 0;
    /// Terms. The description has one placeholder, for the value as a percentage.
    std::string Name;
    std::string Desc;
    /// A sprite of "Atlas_AffixIcon".
    std::string Icon;
    std::string Rarity;
    int StartChapterLvl = 0;
    /// It is no longer offered once a battle has collected this many stacks.
    int MaxStack = 0;
    /// Taking it can lead to the special offer.
    bool IsSpecial = false;
    /// It changes the actors that have all of these; with no tags, none.
    std::vector<std::string> Tags;
    /// The kind, the stat, the `StatModType`, the value of the first stack, and that of each later one.
    std::vector<std::string> Params;
};

class ChapterAffixTable {
public:
    ChapterAffixTable();

    /// Null when there is none.
    const AffixData* GetAffixData(int id) const { return affixTable.Find(id); }

    /// The same, with a warning when there is none.
    const AffixData* FindAffixData(int id) const;

    /// Draws an id below `Count()`, not a position, so a gap in the ids gives null.
    const AffixData* GetRandomAffixData() const;

    /// 0 for an unknown id.
    int GetMaxStack(int id) const;

    int Count() const { return affixTable.Count(); }

    RecordMap<int, AffixData> affixTable{"ability"};
};
