#pragma once

#include "battle/ChapterTest.h"

/// The shipped battle without its screens. The fixture takes their part: it pays, picks and fires their events.
class FightTest : public ChapterTest {
protected:
    enum class Outcome { WaveCleared, Victory, Defeat };

    FightTest();

    void StartChapter(int chapterId);

    /// A new player has none before the second chapter's tutorial.
    static void DismissHero() { Engine::Destroy(Mode().HeroReference->Value()->GetObject()); }

    /// Buys what the wood allows, merges what it can spare and spreads the towers over the open lanes.
    void Prepare();

    /// Presses start and watches. A cleared wave is paid for, with the first ability on offer at a level-up.
    Outcome FightWave();

    /// A unit of that row on lane 2.
    static Actor& SendAlly(int type, int level, float x);
    static Actor& SendEnemy(int type, int level, float x, int lane = Lane);

    static float Wounds(const Actor& actor) { return actor.Health().MaxHealth() - actor.Health().CurrentHealth(); }

    /// Steps until the condition holds, and fails the test if that takes more than so many seconds.
    void RunUntil(const std::function<bool()>& condition, float limit = 120.0f);

    static constexpr int Lane = 2;

private:
    void Collect(const GameClearWaveEventArgs& reward);
    void BuyAll();
    bool MergeOnce();
    bool SpreadOnce();
};
