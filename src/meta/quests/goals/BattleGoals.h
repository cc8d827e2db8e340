#pragma once

#include "framework/events/BattleFlowEvents.h"
#include "framework/events/TowerEvents.h"
#include "meta/quests/goals/EventGoal.h"

class PlayBattleGoal final : public EventGoal<StartChapterEventArgs> {};
class ChapterVictoryGoal final : public EventGoal<GameWinEventArgs> {};
class ChapterLoseGoal final : public EventGoal<GameLoseEventArgs> {};

/// Clearing the wave "chapter,wave", both from 1. A chapter's last wave is announced only by the victory.
class ChapterCompleteGoal final : public EventGoal<CompleteWaveEventArgs> {
    void OnActivate() override;
    void OnDeactivate() override;
    bool Counts(const CompleteWaveEventArgs& args) const override;

    void OnWin(const GameWinEventArgs& args);
};

/// Merges that make a tower of that level, from 1. Without a level it counts nothing.
class MergeTowerGoal final : public EventGoal<MergeTowerSuccessEventArgs> {
    void OnActivate() override;
    bool Counts(const MergeTowerSuccessEventArgs& args) const override { return args.TowerId + 1 == m_RequireLevel; }

    std::optional<int> m_RequireLevel;
};
