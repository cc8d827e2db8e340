/*
 * Goals fed by battle events, which gate the single count that EventGoal adds by comparing event
 * indices from 0 with parameters from 1.
 */
#include "meta/quests/goals/BattleGoals.h"

void ChapterCompleteGoal::OnActivate() {
    EventGoal::OnActivate();
    GameCore::Event().Subscribe(this, &ChapterCompleteGoal::OnWin);
}

void ChapterCompleteGoal::OnDeactivate() {
    EventGoal::OnDeactivate();
    GameCore::Event().Unsubscribe(this, &ChapterCompleteGoal::OnWin);
}

bool ChapterCompleteGoal::Counts(const CompleteWaveEventArgs& args) const {
    // For the text "2,5" this matches ChapterId 1 and WaveId 4.
    return args.ChapterId + 1 == IntParam(0) && args.WaveId + 1 == IntParam(1);
}

// Recasts the victory as a completed wave, so Counts judges both by one rule.
void ChapterCompleteGoal::OnWin(const GameWinEventArgs& args) {
    OnEvent({.ChapterId = args.ChapterId, .WaveId = args.WaveId});
}

void MergeTowerGoal::OnActivate() {
    m_RequireLevel = Params().empty() ? std::nullopt : IntParam(0);
    EventGoal::OnActivate();
}
