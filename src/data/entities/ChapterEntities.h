#pragma once

#include "data/entities/TableEntity.h"

/// A row's position is its chapter's id.
class DB_Chapter final : public TableEntity<DB_Chapter> {
    DB_COLUMNS((int, Id), (std::string, Name), (int, StartWood), (Texts, TowerIds), (int, MaxBuilding), (float, iHp),
               (float, iDmg), (float, iReflectDmg), (std::string, MapPrefab))
};

/// The wave, counted from 0, from which each lane is open. Only a chapter's first row counts.
class DB_UnlockLane final : public TableEntity<DB_UnlockLane> {
    DB_COLUMNS((int, ChapterID), (int, Lane0), (int, Lane1), (int, Lane2), (int, Lane3), (int, Lane4))
};

// The waves of each chapter; the battle opens "Chapter<id>" by name. A row is one spawn turn, and all turns with the
// same `WaveId` run side by side. The four lists are alternatives, of which one position is drawn: the enemy as
// "type,level", how many, the seconds between two, and the seconds before the first. `WoodGain` counts towers: clearing
// the wave pays the price of that many.
#define WAVE_COLUMNS                                                                                                   \
    (int, WaveId), (Texts, EnemyId), (Ints, Amount), (Floats, SpawnInterval), (Floats, NextDelay), (int, ExpGain),     \
        (int, WoodGain)

class DB_Chapter0 final : public TableEntity<DB_Chapter0> {
    DB_COLUMNS(WAVE_COLUMNS)
};

class DB_Chapter1 final : public TableEntity<DB_Chapter1> {
    DB_COLUMNS(WAVE_COLUMNS)
};

class DB_Chapter2 final : public TableEntity<DB_Chapter2> {
    DB_COLUMNS(WAVE_COLUMNS)
};

class DB_Chapter3 final : public TableEntity<DB_Chapter3> {
    DB_COLUMNS(WAVE_COLUMNS)
};

class DB_Chapter4 final : public TableEntity<DB_Chapter4> {
    DB_COLUMNS(WAVE_COLUMNS)
};

class DB_Chapter5 final : public TableEntity<DB_Chapter5> {
    DB_COLUMNS(WAVE_COLUMNS)
};

/// The scripted turns that replace a chapter's own while the second tutorial is due.
class DB_ChapterX final : public TableEntity<DB_ChapterX> {
    DB_COLUMNS((int, ChapterId), WAVE_COLUMNS)
};

#undef WAVE_COLUMNS
