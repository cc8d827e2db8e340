/*
 * Alternates between battles, which a `BattleBot` plays to their end in one turn, and the menu,
 * where each turn does one small thing chosen by the view on top. `m_Visit` remembers which chores
 * are done, and from the home view the bot goes through missions, shop and cards before it starts
 * the next battle. After a defeat `m_IsLeaving` turns battle turns into steps towards the menu.
 * Each finished battle clears the visit and restarts the limit on time without one.
 */
#include "playtest/bot/CampaignBot.h"

#include "engine/time/Time.h"
#include "engine/time/TrustedClock.h"
#include "player/save/GameData.h"
#include "playtest/State.h"
#include "playtest/bot/Battle.h"
#include "playtest/bot/Menu.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Playtest {
namespace {

using Menu::Tab;

constexpr int FramesBetweenTurns = Driver::FramesPerSecond / 4;
constexpr double LoadingLimit = 60.0;

/// Without a battle for this long, the bot is stuck in the menu.
constexpr std::int64_t MenuLimit = std::int64_t{10} * 60 * Driver::FramesPerSecond;

/// A campaign that takes more is not going to end.
constexpr int MostBattles = 500;

constexpr std::string_view Pause = "UIChapter_Main.OnClick_Pause";
constexpr std::string_view Home = "UIChapter_Pause.OnClick_Home";
constexpr std::string_view ConfirmQuit = "UIChapter_Quit.OnClickYes";

constexpr std::string_view MissionTab = "UIMain_Mission.OnClick_MenuTab";
constexpr std::string_view QuestClaims[] = {"UIMain_DailyQuestRow.OnClick_Claim",
                                            "UIMain_AchievementRow.OnClick_Claim"};

std::int64_t Frame() {
    return Engine::Time::Frame();
}

bool IsShown(std::string_view view) {
    return std::ranges::count(VisibleViews(), view) > 0;
}

/// Its result is on show, or the menu is loading.
bool IsBattleOver() {
    return IsShown("UIChapter_Victory") || IsShown("UIChapter_Lose") || IsShown("UILoading");
}

/// The lowest and highest level of the cards in the deck.
std::pair<int, int> DeckLevels() {
    std::pair<int, int> levels{0, 0};
    for (const CardSave& card : GameData::S()->Asset.troops) {
        if (!card.isLock && card.war != CardSave::NoSlot) {
            levels.first = levels.first == 0 ? card.level : std::min(levels.first, card.level);
            levels.second = std::max(levels.second, card.level);
        }
    }
    return levels;
}

} // namespace

CampaignRecord CampaignBot::Play(int battles) {
    // The save must exist and be initialized first, as the progress and the deck are read from the
    // player's data.
    m_Game.RunUntil([] { return GameData::S() && GameData::S()->IsInitialized(); }, LoadingLimit, "the player's save");
    const Engine::DateTime start = Engine::TrustedClock::UtcNow();
    // One record a chapter, made before the first battle because `PlayBattle` indexes them with
    // `at`.
    m_Record.chapters.resize(Menu::ChapterCount());
    m_LastProgress = Frame();
    while (Menu::ChaptersCleared() < Menu::ChapterCount() && m_Record.battles < battles) {
        if (Frame() - m_LastProgress > MenuLimit) {
            GiveUp("no battle has begun for ten minutes");
        }
        // A caller's limit of 500 or fewer ends the loop normally before this can fail; only a
        // higher one reaches it.
        if (m_Record.battles >= MostBattles) {
            GiveUp(fmt::format("{} battles have not cleared the campaign", m_Record.battles));
        }
        TakeTurn();
        m_Game.Step(FramesBetweenTurns);
    }
    m_Record.cleared = Menu::ChaptersCleared();
    m_Record.days = (Engine::TrustedClock::UtcNow() - start).TotalDays();
    return m_Record;
}

void CampaignBot::TakeTurn() {
    // A battle with its result on show may still be on, but it is handled as part of the menu
    // below.
    if (Battle::IsOn() && !IsBattleOver()) {
        if (m_IsLeaving) {
            LeaveBattle(Sight(m_Game));
        } else {
            PlayBattle();
        }
        return;
    }
    const Sight sight(m_Game);
    if (Menu::AnswerPopup(sight)) {
        return;
    }
    const std::string_view view = Menu::TopView();
    if (view == "UIMain_Main") {
        // Without this the next battle would be left instead of played.
        m_IsLeaving = false;
    }
    if (view == "UIMain_Mission") {
        ClaimMissions(sight);
    } else if (view == "UIMain_Shop") {
        VisitShop(sight);
    } else if (view == "UIMain_Manage") {
        VisitCards(sight);
    } else if (view == "UIMain_Main") {
        OnHome(sight);
    }
}

void CampaignBot::PlayBattle() {
    const int chapter = Menu::ChapterPlayed();
    // A battle in another chapter would not advance the campaign, so it is an error. Chapters
    // count from 0 here and from 1 in the message.
    if (chapter != Menu::LastChapterOpen()) {
        GiveUp(fmt::format("the battle plays chapter {} and not the last open one, {}", chapter + 1,
                           Menu::LastChapterOpen() + 1));
    }
    ChapterRecord& record = m_Record.chapters.at(chapter);
    // No result yet means that this is the chapter's first battle, the only one for which the deck
    // is noted.
    if (record.wins + record.losses == 0) {
        std::tie(record.lowestLevel, record.highestLevel) = DeckLevels();
    }
    const std::int64_t first = Frame();
    // A new bot for each battle, so that its longest wave starts from zero and is this battle's
    // own.
    BattleBot bot(m_Game, m_Style);
    const BattleResult result = bot.Play();

    // Without an `isEnough` of its own, `Play` returns only a victory or a defeat, so whatever is
    // not a victory is a loss.
    ++(result == BattleResult::Victory ? record.wins : record.losses);
    record.frames += Frame() - first;
    if (bot.LongestWave() > record.longestWave) {
        record.longestWave = bot.LongestWave();
        record.longestWaveId = bot.LongestWaveId();
    }
    ++m_Record.battles;
    // A defeat starts the chapter again at once, but what it paid is spent in the menu.
    m_IsLeaving = result == BattleResult::Defeat;
    m_Visit = {};
    // Taken after the battle, so its own length never counts towards `MenuLimit`.
    m_LastProgress = Frame();
}

// Listed from the last step to the first, with one press a turn: pause, then home, then the
// confirmation, over three turns or more.
void CampaignBot::LeaveBattle(const Sight& sight) {
    for (const std::string_view call : {ConfirmQuit, Home, Pause}) {
        if (sight.Press(call)) {
            return;
        }
    }
}

// Claims one reward a turn, as `any_of` stops at the first press that succeeds. With nothing left
// on the first page it turns to the second, and with nothing there either it closes the view.
bool CampaignBot::ClaimMissions(const Sight& sight) {
    if (std::ranges::any_of(QuestClaims, [&](std::string_view call) { return sight.Press(call); })) {
        return true;
    }
    // The daily quests' page is the first, and the achievements' the second.
    if (m_Visit.missionTab == 0) {
        const auto achievements = std::ranges::find_if(sight.Controls(), [](const Control& control) {
            return control.call == MissionTab && control.argument == "1";
        });
        if (achievements != sight.Controls().end()) {
            // Remembered so that the second page is opened only once a visit; otherwise the bot
            // would press its tab again and never reach the close.
            m_Visit.missionTab = 1;
            sight.Press(*achievements);
            return true;
        }
    }
    m_Visit.missions = true;
    return sight.Press("UIMain_Mission.CloseUI");
}

// Comes back each turn while there is a chest to open, and only then marks the shop as done and
// returns to the battle tab.
bool CampaignBot::VisitShop(const Sight& sight) {
    if (Menu::OpenChest(sight)) {
        return true;
    }
    m_Visit.shop = true;
    return Menu::Open(sight, Tab::Battle);
}

// Works as `VisitShop` does, with `CardChores` giving one step a turn until it has none.
bool CampaignBot::VisitCards(const Sight& sight) {
    if (m_Cards.Act(sight)) {
        return true;
    }
    m_Visit.cards = true;
    return Menu::Open(sight, Tab::Battle);
}

bool CampaignBot::OnHome(const Sight& sight) {
    if (Menu::ClaimOnHome(sight)) {
        return true;
    }
    if (!m_Visit.missions) {
        m_Visit.missionTab = 0;
        // When the button cannot be pressed, the missions count as done, so the bot does not wait
        // for them. When it can, `ClaimMissions` sets the flag at the end of the visit.
        m_Visit.missions = !sight.Press("UIMain_Main.OnClick_Mission");
        return true;
    }
    if (!m_Visit.shop) {
        return Menu::Open(sight, Tab::Shop);
    }
    if (!m_Visit.cards) {
        return Menu::Open(sight, Tab::Cards);
    }
    // Checked last, so that stamina is waited for only after the chores are done.
    if (Menu::Stamina() < Menu::StaminaPerBattle()) {
        WaitForStamina();
        return true;
    }
    return sight.Press("UIMain_Main.OnClick_Battle");
}

/// As a player who leaves the game open: each recharge comes at a frame of its own.
void CampaignBot::WaitForStamina() {
    const int needed = Menu::StaminaPerBattle();
    for (int recharges = 0; Menu::Stamina() < needed; ++recharges) {
        // Assumes at least one point a recharge: with 5 needed, six waits that still leave too
        // little are taken as a stall.
        if (recharges > needed) {
            GiveUp(fmt::format("the stamina stays at {} of {} however long the bot waits", Menu::Stamina(), needed));
        }
        Engine::VirtualClock::Skip(Engine::TimeSpan::FromSeconds(Menu::SecondsToRecharge()));
        // The frames after the jump let the game act on the new time before the stamina is read
        // again.
        m_Game.Step(2);
    }
    // The menu may have news after so long.
    m_Visit = {};
}

void CampaignBot::GiveUp(std::string_view reason) const {
    Engine::Fail("the campaign is stuck after {} battles with {} of {} chapters cleared: {}; {}", m_Record.battles,
                 Menu::ChaptersCleared(), Menu::ChapterCount(), reason, DescribeScreen());
}

} // namespace Playtest
