#pragma once

#include "framework/types/TowerType.h"
#include "player/records/ISave.h"

#include <vector>

/// A tower on the grid.
struct TowerSave {
    /// Its level, from 0.
    int Id = 0;
    TowerType Type = TowerType::Attacker;
    int NodeX = 0;
    int NodeY = 0;
};
BOOST_DESCRIBE_STRUCT(TowerSave, (), (Id, Type, NodeX, NodeY))

/// An ability collected in a battle.
struct AffixSave {
    int StackCount() const;

    int Id = 0;

    /// The stack count of each instance.
    std::vector<int> Stack;
};
BOOST_DESCRIBE_STRUCT(AffixSave, (), (Id, Stack))

enum class ChapterStatus { Locked = -1, Open = 0, Cleared = 1 };
BOOST_DESCRIBE_ENUM(ChapterStatus, Locked, Open, Cleared)

/// A chapter, and from `CurrentWave` on the snapshot of its unfinished battle.
struct ChapterSave {
    /// Empties the snapshot.
    void Reset() { *this = {.Id = Id, .Status = Status}; }

    /// Whether it is cleared, or open with more than that many waves behind the player.
    bool HasPassed(int waves) const;

    /// Also its position in the list.
    int Id = 0;
    ChapterStatus Status = ChapterStatus::Open;

    /// The next wave due; 0 when no battle is under way.
    int CurrentWave = 0;
    int Level = 0;
    int Exp = 0;

    /// The fence's; 0 stands for full health.
    int Hp = 0;
    int Wood = 0;
    int BuyCount = 0;
    std::vector<TowerSave> Towers;
    std::vector<AffixSave> Affixes;
};
BOOST_DESCRIBE_STRUCT(ChapterSave, (), (Id, Status, CurrentWave, Level, Exp, Hp, Wood, BuyCount, Towers, Affixes))

/// A look-up that finds nothing answers null.
struct ChapterBagSave : ISave {
    int Count() const { return static_cast<int>(Chapters.size()); }

    ChapterSave* GetChapter(int chapterId);
    const ChapterSave* GetChapter(int chapterId) const;
    ChapterSave* GetCurrentChapter() { return GetChapter(CurrentChapter); }
    ChapterSave* GetLastChapter();

    /// The last one that is open but not cleared, or else the last of all.
    ChapterSave* GetLastChapterUnlocked();

    /// The id of the chapter that the battle plays.
    int CurrentChapter = 0;
    std::vector<ChapterSave> Chapters;
};
BOOST_DESCRIBE_STRUCT(ChapterBagSave, (), (CurrentChapter, Chapters))
