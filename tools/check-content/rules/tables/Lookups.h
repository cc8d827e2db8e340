#pragma once

#include "check-content/rules/tables/Cells.h"
#include "framework/types/Rarity.h"

/// What the rules of one table ask of another. They read rows, since `Database` stops at the first fault.
namespace CheckContent {

constexpr int LaneCount = 5;
constexpr int BossType = 100;

/// A row of "General", which must be there, and its value.
const Row& SettingRow(std::string_view key);
Phrase Setting(std::string_view key);

/// "21" for type 2 at level 1: the key of a row of "Ally", "Enemy" or "Tower".
std::string UnitKey(const Row& unit);

/// Null when there is none.
const Row* FindUnit(std::string_view table, std::string_view key);

bool HasTag(const Row& row, std::string_view tag);

/// The allies of level 0, whose keys are the ids of the cards.
std::vector<Row*> Cards();
Rarity RarityOf(const Row& card);
int HighestCardLevel(Rarity rarity);

int ChapterCount();
std::string WaveTableOf(int chapter);

/// Counted from 0.
int LastWaveOf(int chapter);

/// The chapter's row of "UnlockLane", which must be there.
const Row& LanesOf(int chapter);
std::string LaneColumn(int lane);
int CountLanesOpenAtStart(const Row& lanes);

} // namespace CheckContent
