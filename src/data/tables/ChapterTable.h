#pragma once

#include "data/tables/RecordMap.h"

#include <string>
#include <vector>

struct ChapterData {
    int Id = 0;
    std::string Name;
    /// The wood in hand at wave 0.
    int StartWood = 0;
    std::vector<std::string> TowerIds;
    int MaxBuilding = 0;
    /// Factors on the hit points and the damage of every enemy.
    float iHp = 0.0f;
    float iDmg = 0.0f;
    /// The fraction of a physical hit that the fence sends back.
    float iReflectDmg = 0.0f;
    /// The path of the map's template.
    std::string MapPrefab;
};

class ChapterTable {
public:
    ChapterTable();

    /// Null when there is none.
    const ChapterData* GetData(int id) const { return chapterTable.Find(id); }
    int Count() const { return chapterTable.Count(); }

    RecordMap<int, ChapterData> chapterTable{"chapter"};
};
