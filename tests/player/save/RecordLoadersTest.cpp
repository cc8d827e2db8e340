/*
 * Starts the game from prepared saves, or again after a stretch of time, and checks how loading
 * repairs and advances the player's records. Loading matches stored entries with the tables,
 * derives unlocks from chapter progress, and then applies what has come due, such as recharges and
 * daily resets. Restarts within a test build on each other: each one loads what the run before it
 * left, and the skipped times add up. Many tests stop one second short of a limit and then cross
 * it, which pins the exact moment.
 */
#include "engine/assets/Json.h"
#include "framework/text/DateTimeExtension.h"
#include "support/PlayerTest.h"

#include <ranges>

using DateTimeExtension::ToUniversalBinaryString;
using Engine::TimeSpan;
using Engine::TrustedClock;
using namespace testing;

namespace {

class RecordLoadersTest : public PlayerTest {
protected:
    static int Setting(std::string_view key) { return Database::S()->General().Int(key); }

    static std::ptrdiff_t ReadyDays() {
        return std::ranges::count(Player().DailyReward.Days, true, &DailyRewardDaySave::RewardReady);
    }

    /// The text at `path`, such as "Chests/chests/0/LastFreeOpenTime", in the document that a save would write now.
    static std::string Saved(std::string_view path) {
        Engine::Json value = Engine::Json::Parse(Player().ToJson(), "save");
        for (const auto step : std::views::split(path, '/')) {
            const std::string key(step.begin(), step.end());
            value = value.IsList() ? value.Items().at(std::stoul(key)) : value[key];
        }
        return value.AsText();
    }
};

const TimeSpan Second = TimeSpan::FromSeconds(1);
const TimeSpan Day = TimeSpan::FromDays(1);

} // namespace

TEST_F(RecordLoadersTest, NewPlayer_GetsTheDefaultsWithTheirClocksStarted) {
    const Database& tables = *Database::S();
    // One reading serves the whole test, because the clock moves only when a test moves it.
    const Engine::DateTime now = TrustedClock::UtcNow();
    EXPECT_THAT(Player().Asset.GetTroopWar(), SizeIs(2));
    EXPECT_THAT(Player().PlayerQuest.Quests,
                AllOf(SizeIs(tables.PlayerQuest().Count()), Each(Field(&QuestSave::Goals, SizeIs(1)))));
    EXPECT_THAT(Player().Achievement.Achievements, SizeIs(tables.Achievement().Count()));
    EXPECT_EQ(ReadyDays(), 1);
    EXPECT_EQ(Player().OfflineReward.LastOfflineTime, TimeStamp::Now());

    // The ticks of 2026-03-02 00:00 with bit 62 set.
    EXPECT_EQ(Player().DailyQuest.LastResetTime.Text(), "5250766082427387904");

    for (ChestSave& chest : Player().Chests.chests) {
        // A new player's chest isn't free at once: its stamp lies the full TimeFree seconds ahead.
        EXPECT_EQ((chest.GetLastFreeOpenTime() - now).TotalSeconds(), tables.Chest().GetData(chest.Type)->TimeFree);
    }
    for (const OfferSave& offer : Player().Offers.offers) {
        // A negative Chapter in the table marks an offer that is unlocked from the start.
        EXPECT_EQ(offer.UnLock, tables.Offer().dic[offer.Id].Chapter < 0);
    }
}

TEST_F(RecordLoadersTest, OlderSave_LosesDroppedEntriesAndGainsNewOnesAtTheEnd) {
    // A copy, not a reference, since the restart replaces the player's records.
    const SaveRoot fresh = Player();
    // Ids of 99 and types of 9 have no row in the tables. Each list holds such an entry, and some
    // also leave out entries that the tables do have.
    RestartWithSave(R"({
        "CurrencyBag": {"Currencies": [{"Type": 9, "Amount": 5}, {"Type": 2, "Amount": 7}]},
        "ChapterBag": {"CurrentChapter": 99, "Chapters": [{"Id": 0, "Status": 1}, {"Id": 1}, {"Id": 99}]},
        "RemoteConfig": {"Configs": [{"Key": "gone"}]}, "Asset": {"troops": [{"id": "99"}]},
        "DailyQuest": {"Quests": [{"Id": 99}]}, "Chests": {"chests": [{"Type": 9}]},
        "DailyReward": {"Days": [{"Id": 99}]}, "Offers": {"offers": [{"Id": 99}]},
        "PlayerQuest": {"Quests": [{"Id": 99}]}, "Achievement": {"Achievements": [{"Id": 99}]}})");
    GameData& player = Player();
    EXPECT_THAT(player.CurrencyBag.Currencies, SizeIs(fresh.CurrencyBag.Currencies.size()));
    // The stored currency of type 2 moves up to the front once type 9 is dropped, and the missing
    // one follows at the end with its starting amount. Positions in the list therefore don't
    // follow the table, and code has to search by type.
    EXPECT_EQ(player.CurrencyBag.Currencies.at(0).Amount, 7.0f);
    EXPECT_EQ(player.CurrencyBag.Currencies.at(1).Amount, fresh.CurrencyBag.Currencies.at(0).Amount);
    EXPECT_EQ(player.ChapterBag.Count(), fresh.ChapterBag.Count());
    // 99 is no chapter, so the current chapter is set to 1.
    EXPECT_EQ(player.ChapterBag.CurrentChapter, 1);
    EXPECT_THAT(player.RemoteConfig.Configs, SizeIs(fresh.RemoteConfig.Configs.size()));
    EXPECT_THAT(player.Asset.troops, SizeIs(fresh.Asset.troops.size()));
    EXPECT_THAT(player.DailyQuest.Quests, SizeIs(fresh.DailyQuest.Quests.size()));
    EXPECT_THAT(player.DailyReward.Days, SizeIs(fresh.DailyReward.Days.size()));
    // Chests added to an older save get an empty stamp, unlike those of a new player, whose
    // waiting time has already started.
    EXPECT_THAT(player.Chests.chests, AllOf(SizeIs(2), Each(Field(&ChestSave::LastFreeOpenTime, TimeStamp()))));
    EXPECT_THAT(player.Offers.offers,
                AllOf(SizeIs(fresh.Offers.offers.size()), Each(Field(&OfferSave::UnLock, false))));

    // These two are never dropped.
    EXPECT_THAT(player.PlayerQuest.Quests, SizeIs(fresh.PlayerQuest.Quests.size() + 1));
    EXPECT_THAT(player.Achievement.Achievements, SizeIs(fresh.Achievement.Achievements.size() + 1));
}

TEST_F(RecordLoadersTest, ChapterProgress_CompletesTutorialsUnlocksAndStarterCards) {
    // The first two rows change nothing: a chapter without a wave doesn't count as progress, nor
    // does one with Status -1, even at wave 3. Reaching wave 1 of chapter 0 completes tutorial 1
    // and unlock 0. Chapter 1 adds unlock 1 from its first wave on, but tutorial 2 only from its
    // second.
    const struct {
        std::string_view chapters;
        std::vector<int> tutorials;
        std::vector<int> unlocks;
    } cases[] = {
        {R"({"Id": 0})", {}, {}},
        {R"({"Id": 0, "Status": -1, "CurrentWave": 3})", {}, {}},
        {R"({"Id": 0, "CurrentWave": 1})", {1}, {0}},
        {R"({"Id": 0, "Status": 1}, {"Id": 1, "CurrentWave": 1})", {1}, {0, 1}},
        {R"({"Id": 0, "Status": 1}, {"Id": 1, "CurrentWave": 2})", {1, 2}, {0, 1}},
    };
    for (const auto& [chapters, tutorials, unlocks] : cases) {
        SCOPED_TRACE(chapters);
        RestartWithSave(fmt::format(R"({{"ChapterBag": {{"Chapters": [{}]}}}})", chapters));
        EXPECT_EQ(Player().Tutorial.lstComplete, tutorials);
        EXPECT_EQ(Player().Unlock.lstComplete, unlocks);
        // The third card comes with unlock 1, so it is open only when both unlocks are in the
        // list.
        EXPECT_EQ(Player().Asset.troops.at(2).isLock, unlocks.size() < 2);
        // A card unlocked while loading stays in the collection, although slots are free.
        // Completing the same chapter during play would place it in one.
        EXPECT_EQ(Player().Asset.troops.at(2).war, CardSave::NoSlot);
        EXPECT_TRUE(Player().Asset.troops.at(3).isLock);
    }
}

TEST_F(RecordLoadersTest, SlotThatNoCardCanHold_SendsTheCardBackToTheCollection) {
    RestartWithSave(R"({"Asset": {"troops": [
        {"id": "00", "isLock": false, "war": 4}, {"id": "10", "isLock": false, "war": 1},
        {"id": "20", "isLock": false, "war": 1}, {"id": "30", "war": 2}, {"id": "40", "isLock": false, "war": -5},
        {"id": "50", "isLock": false, "war": 3}]}})");
    std::vector<int> slots;
    for (const CardSave& card : Player().Asset.troops) {
        slots.push_back(card.war);
    }
    // Slots run from 0 to 3. Card 00 loses slot 4 as out of range, 20 loses slot 1 because 10
    // comes earlier in the list, 30 loses slot 2 because it is locked by default, and 40 loses -5.
    // The seventh value belongs to the card added from the table.
    EXPECT_THAT(slots, ElementsAre(-1, 1, -1, -1, -1, 3, -1));
    EXPECT_THAT(Player().Asset.GetPositions(), ElementsAre(0, 2));
}

TEST_F(RecordLoadersTest, Stamina_RechargesOnceAndIsCutToItsCapacity) {
    const TimeSpan period = TimeSpan::FromMinutes(Setting(ConfigKey::StaminaRechargeMinute));
    const int recharge = Setting(ConfigKey::StaminaRechargeAmount);
    Player().Stamina.Amount = 0;
    // Starts the period now. The two restarts below together make exactly one period.
    Player().Stamina.SetRechargeTime();
    RestartAfter(period - Second);
    EXPECT_EQ(Player().Stamina.Amount, 0);
    RestartAfter(Second);
    EXPECT_EQ(Player().Stamina.Amount, recharge);
    // A whole day brings a single recharge, however many periods fit into it, and the stamp moves
    // to now, so the surplus time is lost.
    RestartAfter(Day);
    EXPECT_EQ(Player().Stamina.Amount, 2 * recharge);
    EXPECT_EQ(Player().Stamina.LastRechargeTime, TimeStamp::Now());

    // Far above the capacity. The excess is cut when loading, not when the amount is set.
    Player().Stamina.Amount = 1000;
    Restart();
    EXPECT_EQ(Player().Stamina.Amount, Setting(ConfigKey::StaminaCapacity));
}

TEST_F(RecordLoadersTest, FirstLoadAfterMidnight_ResetsDailyQuestsAndAdvertisementRefills) {
    // In order: Id, ReceiveReward, State and one goal with Tracker, Complete and Received. Every
    // resettable field is set, so that the reset becomes visible.
    Player().DailyQuest.Quests.at(0) = {0, true, QuestStateEnum::Success, {{3.0f, true, true}}};
    Player().Stamina.AddRemainingAds(3);
    // The stored reset time is the coming midnight, not the last one, so the quests are due as
    // soon as the clock reaches it.
    const Engine::DateTime midnight = Player().DailyQuest.LastResetDateTime();
    RestartAfter(midnight - TrustedClock::UtcNow() - Second);
    EXPECT_TRUE(Player().DailyQuest.Quests.at(0).ReceiveReward);
    EXPECT_EQ(Player().Stamina.AdsRemaining, 3);

    RestartAfter(Second);
    // Progress, state and the claimed reward are cleared, while the goal's Received flag keeps its
    // value.
    EXPECT_THAT(Player().DailyQuest.Quests.at(0),
                FieldsAre(0, false, QuestStateEnum::Inactive, ElementsAre(FieldsAre(0.0f, false, true))));
    EXPECT_EQ(Player().Stamina.AdsRemaining, 0);
    // The next reset is set a day after the old one, at midnight again.
    EXPECT_EQ(Player().DailyQuest.LastResetDateTime(), midnight + Day);
}

TEST_F(RecordLoadersTest, LoadAWholeDayLater_ReadiesOneRewardDayAndAllowsTheReviewPrompt) {
    // "Later" puts the review prompt off for a day from the time stamped here.
    Player().Rate.Later = true;
    Player().Rate.SetRateTime();
    RestartAfter(Day - Second);
    EXPECT_EQ(ReadyDays(), 1);
    EXPECT_TRUE(Player().Rate.Later);
    RestartAfter(Second);
    EXPECT_EQ(ReadyDays(), 2);
    EXPECT_FALSE(Player().Rate.Later);
    // Ten days away still ready only one more reward day: each load adds at most one.
    RestartAfter(TimeSpan::FromDays(10));
    EXPECT_EQ(ReadyDays(), 3);
}

TEST_F(RecordLoadersTest, EmptyRateTime_IsStampedUnlessThePlayerHasRated) {
    RestartWithSave("{}");
    EXPECT_EQ(Player().Rate.RateTime, TimeStamp::Now());
    // Without a stamp the waiting time starts at this load. If an empty time counted as long past,
    // Later would be lifted at once.
    RestartWithSave(R"({"Rate": {"Later": true}})");
    EXPECT_TRUE(Player().Rate.Later);
    // A player who has rated is not asked again, so no stamp is needed and the field stays empty.
    RestartWithSave(R"({"Rate": {"Rated": true}})");
    EXPECT_TRUE(Player().Rate.RateTime.IsEmpty());
}

TEST_F(RecordLoadersTest, StampAheadOfNow_IsKeptAsStored_AndItsRecordWaitsForIt) {
    // The time of offer 1 and of the golden chest in today's tables, and a second more, as when a later table has
    // shortened them.
    const TimeSpan pastItsRow = TimeSpan::FromHours(23) + Second;
    const struct {
        std::string_view record;
        std::string_view path;
        TimeSpan ahead;
        // A plain function pointer is enough, because the checks capture nothing and get the
        // player as an argument.
        void (*waits)(GameData&);
    } cases[] = {
        {R"("Offers": {"offers": [{"Id": 1, "UnLock": true, "LastFreeOpenTime": "STAMP", "FirstShow": true}]})",
         "Offers/offers/0/LastFreeOpenTime", pastItsRow,
         [](GameData& player) {
             EXPECT_EQ(player.Offers.FindId(), 1);
             EXPECT_THAT(player.Offers.GetAllRunTime(), SizeIs(1));
         }},
        {R"("Chests": {"chests": [{"Type": 1, "LastFreeOpenTime": "STAMP"}]})", "Chests/chests/0/LastFreeOpenTime",
         pastItsRow,
         [](GameData& player) {
             EXPECT_GT(player.Chests.GetChest(ChestType::Golden)->GetLastFreeOpenTime(), TrustedClock::UtcNow());
         }},
        {R"("DailyQuest": {"Quests": [{"Id": 0, "ReceiveReward": true, "State": 2}], "LastResetTime": "STAMP"},
            "Stamina": {"AdsRemaining": 3})",
         "DailyQuest/LastResetTime", Day + Second,
         [](GameData& player) {
             EXPECT_TRUE(player.DailyQuest.GetQuest(0)->ReceiveReward);
             EXPECT_EQ(player.Stamina.AdsRemaining, 3);
         }},
        {R"("Stamina": {"Amount": 5, "LastRechargeTime": "STAMP"})", "Stamina/LastRechargeTime", TimeSpan::FromHours(1),
         [](GameData& player) { EXPECT_EQ(player.Stamina.Amount, 5); }},
    };
    for (const auto& [record, path, ahead, waits] : cases) {
        SCOPED_TRACE(path);
        const std::string stamp = ToUniversalBinaryString(TrustedClock::UtcNow() + ahead);
        std::string document = fmt::format("{{{}}}", record);
        // Replaces the five characters of "STAMP" with a time that can only be worked out once the
        // clock is known.
        document.replace(document.find("STAMP"), 5, stamp);
        // The log keeps growing over the cases, so only the lines after this point belong to the
        // present one.
        const std::size_t linesBefore = LogLines().size();
        RestartWithSave(document);
        // The stamp must be written back exactly as it was read, and not be pulled back to now.
        EXPECT_EQ(Saved(path), stamp);
        waits(Player());
        EXPECT_THAT(std::vector(LogLines().begin() + static_cast<std::ptrdiff_t>(linesBefore), LogLines().end()),
                    Not(Contains(StartsWith("warning: "))));
    }
}

TEST_F(RecordLoadersTest, StampFromTheSave_CountsAsNowWithAWarning_WhenItIsNoTimeOrMoreThanAYearAhead) {
    const Engine::DateTime now = TrustedClock::UtcNow();
    const TimeSpan year = TimeSpan::FromDays(365);
    const std::string_view path = "Chests/chests/0/LastFreeOpenTime";
    // The limit is inclusive: exactly 365 days ahead is kept, one second more is not. There is no
    // limit towards the past, so even the first day of the calendar stays as it is.
    const struct {
        std::string stamp;
        bool isKept;
    } cases[] = {
        {ToUniversalBinaryString(now + year), true},
        {ToUniversalBinaryString(now + year + Second), false},
        // 9999-12-31 23:55 UTC, minutes from the calendar's end.
        {"7767064991427387904", false},
        {"noon", false},
        {ToUniversalBinaryString(Engine::DateTime(1, 1, 1)), true},
        // Never stamped, which leaves the chest free at once.
        {"", true},
    };
    for (const auto& [stamp, isKept] : cases) {
        SCOPED_TRACE(stamp);
        const std::size_t linesBefore = LogLines().size();
        RestartWithSave(fmt::format(R"({{"Chests": {{"chests": [{{"Type": 1, "LastFreeOpenTime": "{}"}}]}}}})", stamp));
        // A refused stamp is replaced by the present time in the record itself, so the next save
        // no longer contains it.
        EXPECT_EQ(Saved(path), isKept ? stamp : ToUniversalBinaryString(TrustedClock::UtcNow()));
        // The warning has to name both the place and the quoted text, so that the bad value can be
        // found in the save. It must come exactly once for a refused stamp, and not at all for a
        // kept one.
        const auto warning = AllOf(StartsWith("warning: "), HasSubstr(path), HasSubstr(fmt::format(R"("{}")", stamp)));
        EXPECT_THAT(std::vector(LogLines().begin() + static_cast<std::ptrdiff_t>(linesBefore), LogLines().end()),
                    Contains(warning).Times(isKept ? 0 : 1));
    }
}
