/*
 * Plays a battle in turns, with a few frames run between them. Each turn takes one sight of the
 * screen and does the first thing that applies: answer a pop-up, follow the hand, then fight or
 * build. Whether the start button is within reach tells a running wave from a calm, and the same
 * sign drives the timing of waves.
 */
#include "playtest/bot/BattleBot.h"

#include "battle/grid/GridNode.h"
#include "engine/time/Time.h"
#include "playtest/Gestures.h"
#include "playtest/State.h"
#include "playtest/bot/Battle.h"
#include "playtest/bot/Hand.h"
#include "playtest/bot/Layout.h"
#include "playtest/bot/Popups.h"

#include <algorithm>

namespace Playtest {
namespace {

constexpr std::string_view Buy = "UIChapter_BuyHud.OnClickBuy";
constexpr std::string_view StartWave = "UIChapter_Main.OnClick_Start";
constexpr std::string_view SwitchSpeed = "UIChapter_Main.OnClick_SpeedX2";
constexpr std::string_view CastUltimate = "UIChapter_UltimateHud.CastSkill";

constexpr double LoadingLimit = 30.0;

/// The bot's reaction time.
constexpr int FramesBetweenTurns = Driver::FramesPerSecond / 4;

/// Two seconds, in which saved towers return, wood lands and an offer that is due opens.
constexpr int TurnsToSettle = 8;

/// The ultimate is kept for a crowd, or for the first enemy to come this near to the fence.
constexpr int Crowd = 6;
constexpr float Near = 1.5f;

// Victory is looked for first, so it prevails if both views are shown.
BattleResult Result() {
    const std::vector<std::string_view> views = VisibleViews();
    if (std::ranges::count(views, "UIChapter_Victory") > 0) {
        return BattleResult::Victory;
    }
    return std::ranges::count(views, "UIChapter_Lose") > 0 ? BattleResult::Defeat : BattleResult::Undecided;
}

} // namespace

BattleResult BattleBot::Play(const std::function<bool()>& isEnough) {
    m_Game.RunUntil(Battle::IsOn, LoadingLimit, "a battle");
    while (true) {
        // The wave counts from 0, so its value is also the number of waves behind: at wave 3,
        // three are cleared. The maximum keeps the count from falling.
        m_WavesCleared = std::max(m_WavesCleared, Battle::Wave());
        if (const BattleResult result = Result(); result != BattleResult::Undecided || isEnough()) {
            // Only a closed wave is compared with the longest, so the one still running is closed
            // before returning.
            TimeWave(false, false);
            return result;
        }
        m_Watchdog.Check();
        TakeTurn();
        // Stops at a result, so that the next pass returns it and takes no further turn.
        for (int frame = 0; frame < FramesBetweenTurns && Result() == BattleResult::Undecided; ++frame) {
            m_Game.Step();
        }
    }
}

void BattleBot::TakeTurn() {
    const Sight sight(m_Game);
    m_CalmTurns = sight.Has(StartWave) ? m_CalmTurns + 1 : 0;
    const bool isPopup = AnswerPopup(sight);
    // Comes before the early return, so that a turn with a pop-up still moves `m_LastTurn` on and
    // its frames are not added to the wave later.
    TimeWave(m_CalmTurns == 0, isPopup);
    if (isPopup || FollowHand(m_Game)) {
        return;
    }
    if (m_Style == BattleStyle::Idle) {
        sight.Press(StartWave);
    } else if (m_CalmTurns == 0) {
        Fight(sight);
    } else if (m_CalmTurns >= TurnsToSettle) {
        // On calm turns 1 to 7 the bot holds still; the eighth is the first to build.
        Build(sight);
    }
}

void BattleBot::Fight(const Sight& sight) {
    const Battle::Threat threat = Battle::MeasureThreat();
    // When the ultimate cannot be pressed, the turn is still free to set the speed.
    if ((threat.enemies >= Crowd || threat.nearest < Near) && sight.Press(CastUltimate)) {
        return;
    }
    // The button toggles, so it is pressed only when the speed differs from the style's: fast for
    // `Sensible`, normal for `Slow`. `Idle` never gets here.
    if (Battle::IsFast() != (m_Style == BattleStyle::Sensible)) {
        sight.Press(SwitchSpeed);
    }
}

// Sums the gaps between turns. A last calm turn at frame 100 and running turns at 115 and 130 give
// 15 + 15 = 30. Turns with a pop-up or with time stopped add nothing, and a turn that is not
// running compares the sum with the longest and clears it.
void BattleBot::TimeWave(bool isRunning, bool isPopup) {
    const auto frame = static_cast<std::int64_t>(Engine::Time::Frame());
    if (!isRunning) {
        if (m_Wave > m_LongestWave) {
            m_LongestWave = m_Wave;
            m_LongestWaveId = m_WaveId;
        }
        m_Wave = 0;
    } else if (!isPopup && Engine::Time::Scale() > 0.0f && m_LastTurn > 0) {
        // A zero sum means that the wave has just begun, so its id is taken now, before the
        // battle's number moves on.
        if (m_Wave == 0) {
            m_WaveId = Battle::Wave();
        }
        m_Wave += frame - m_LastTurn;
    }
    m_LastTurn = frame;
}

// One action a turn, in order of preference: buy, then drag, and start the wave only when neither
// is to be done. Each later turn decides again from the new state of the grid.
void BattleBot::Build(const Sight& sight) {
    if (Battle::CanBuy() && sight.Press(Buy)) {
        return;
    }
    if (const std::optional<Drag> drag = NextDrag(Battle::OpenCells())) {
        const Engine::Vec2 destination = drag->to->Data().Position();
        DragTower(m_Game, *drag->from, [destination] { return destination; });
        return;
    }
    sight.Press(StartWave);
}

} // namespace Playtest
