#pragma once

#include "playtest/bot/BattleBot.h"
#include "playtest/bot/Cards.h"
#include "playtest/bot/Sight.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Playtest {

/// What one chapter took.
struct ChapterRecord {
    int wins = 0;
    int losses = 0;

    /// Of the battles, from their loading to their result.
    std::int64_t frames = 0;
    std::int64_t longestWave = 0;
    int longestWaveId = 0;

    /// The levels of the deck's cards at the chapter's first battle, from the lowest to the highest.
    int lowestLevel = 0;
    int highestLevel = 0;
};

struct CampaignRecord {
    int cleared = 0;
    int battles = 0;

    /// Of the trusted clock, from the bot's start.
    double days = 0.0;

    /// By chapter id.
    std::vector<ChapterRecord> chapters;
};

/// Plays the campaign from wherever the player is to its last chapter, as a thrifty player would: it fights, claims
/// what is free, opens chests, upgrades and changes its deck, waits with the game open when stamina is short, and
/// never takes a gem pack, an offer or an advertisement. It reads the game only to decide, and acts only through the
/// `Driver`.
class CampaignBot {
public:
    /// Its battles are sensible or slow.
    CampaignBot(Driver& game, BattleStyle style) : m_Game(game), m_Style(style) {}

    /// Until every chapter is cleared, or that many battles are fought. An `Error` that names the views and controls
    /// when it cannot go on.
    CampaignRecord Play(int battles = std::numeric_limits<int>::max());

private:
    /// The chores of one visit to the menu, which a battle begins anew.
    struct Visit {
        bool missions = false;
        bool shop = false;
        bool cards = false;
        int missionTab = 0;
    };

    void TakeTurn();
    void PlayBattle();
    /// Through the pause menu, to the menu.
    void LeaveBattle(const Sight& sight);
    bool ClaimMissions(const Sight& sight);
    bool VisitShop(const Sight& sight);
    bool VisitCards(const Sight& sight);
    bool OnHome(const Sight& sight);
    void WaitForStamina();
    [[noreturn]] void GiveUp(std::string_view reason) const;

    Driver& m_Game;
    BattleStyle m_Style = BattleStyle::Sensible;
    CampaignRecord m_Record;
    Visit m_Visit;
    CardChores m_Cards;
    std::int64_t m_LastProgress = 0;
    /// After a defeat, until the menu is back.
    bool m_IsLeaving = false;
};

} // namespace Playtest
