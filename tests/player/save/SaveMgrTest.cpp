/*
 * Drives the save system through restarts, scene changes, pauses and quits, and compares the
 * document stored under one key with the player held in memory. The store counts its steps and can
 * fail a chosen one, so several tests repeat their work with a later failing step until a round
 * finishes without a failure. Outcomes are read back from the encrypted store, from the player
 * after a restart, or from log lines counted by their text. Errors a test provokes are named with
 * ExpectError after the work that causes them.
 */
#include "engine/storage/Preferences.h"
#include "framework/core/ModuleMgr.h"
#include "player/save/Saver.h"
#include "support/PlayerTest.h"

using namespace Engine;
using namespace testing;

namespace {

constexpr std::string_view SaveKey = Core::SaveMgr::SaveFileName;

// Doubled braces are fmt escapes, so WithGold(7) yields {"CurrencyBag": {"Currencies": [{"Type":
// 1, "Amount": 7}]}}. The other sections are absent, and a load has to cope with that.
std::string WithGold(int gold) {
    return fmt::format(R"({{"CurrencyBag": {{"Currencies": [{{"Type": 1, "Amount": {}}}]}}}})", gold);
}

class SaveMgrTest : public PlayerTest {
protected:
    static EncryptedPreferences& Store() { return EncryptedPreferences::Get(); }
    // Looked up anew on each call and dereferenced without a check, so the player must hold a gold
    // entry.
    static CurrencySave& Gold() { return *Player().CurrencyBag.GetCurrency(CurrencyType::Gold); }

    std::ptrdiff_t CountLines(const std::string& text) const {
        return std::ranges::count_if(LogLines(), [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    // Tied to the exact wording of the log. A save that finds its document unchanged logs this
    // line too, so this counts reported successes and not writes.
    std::ptrdiff_t SaveCount() const { return CountLines("Succeed in saving game data..."); }

    /// Runs `work` with that storage step failing. False when it took fewer steps, so that nothing failed.
    static bool FailingAtStep(int step, const std::function<void()>& work) {
        // The comparison at the end relies on the failed step being counted. With step 3, work
        // that stops at its third step gives 3 >= 3 and true, while work that needed only two
        // gives 2 >= 3 and false. FailStep(0) disarms the failure so that it cannot hit later
        // store access.
        StoreFile& file = StoreFile::Get();
        const std::int64_t before = file.StepsTaken();
        file.FailStep(step);
        work();
        file.FailStep(0);
        return file.StepsTaken() - before >= step;
    }

    /// Each entry that is set aside makes the search for a free key one step longer.
    static void ForgetWhatWasSetAside() {
        // The failure loops raise their step by one a round. If the work also grew by one a round,
        // the step would never overtake it and the loops would not end.
        for (const auto& [key, value] : StoreFile::Get().ReadAll(Shelf::Encrypted)) {
            if (key != SaveKey) {
                StoreFile::Get().Delete(Shelf::Encrypted, key);
            }
        }
    }

    // Initialised after the base fixture is constructed and before the test body runs, so it holds
    // the amount before a test changes it.
    const float m_StartingGold = Gold().Amount;
};

} // namespace

// Both a new player and a played one must come back as the same text. 1234.567f and 0.1f have no
// exact binary form, so they show up a loss in number formatting, and the chapter adds nested
// lists.
TEST_F(SaveMgrTest, SaveQuitLoadSave_GivesTheSameDocument) {
    Player().Stamina.SetRechargeTime();
    const std::string newPlayer = Player().ToJson();
    Restart();
    EXPECT_EQ(Player().ToJson(), newPlayer);

    Gold().SetAmount(1234.567f, false);
    Player().Asset.AddAmount("00", 7);
    Player().PlayerQuest.Quests.at(0).Goals.at(0).Tracker = 0.1f;
    Player().Tutorial.lstComplete = {1};
    ChapterSave& chapter = *Player().ChapterBag.GetCurrentChapter();
    chapter.CurrentWave = 3;
    chapter.Towers = {{2, TowerType::Archer, 1, 4}};
    chapter.Affixes = {{5, {1, 2}}};
    const std::string played = Player().ToJson();
    Restart();
    // No explicit save precedes this, so the text must have been written as the old run ended.
    // Saving the loaded player again must then produce the same text, which shows that loading
    // altered nothing.
    EXPECT_EQ(Store().Read(SaveKey), played);
    ASSERT_TRUE(GameCore::Save().Save());
    EXPECT_EQ(Store().Read(SaveKey), played);
}

TEST_F(SaveMgrTest, EveryScene_SavesOnceAtEachTrigger) {
    EXPECT_FALSE(Store().Has(SaveKey));
    // Kept across two scene changes and a second Init to show that neither rebuilds the player:
    // the address has to stay the same, and the gold added before Init has to reach the store.
    const CurrencySave* gold = &Gold();
    ChangeScene();
    ChangeScene();
    EXPECT_EQ(SaveCount(), 2);

    Gold().Add(1.0f, false);
    Player().Init();
    EXPECT_EQ(&Gold(), gold);
    TheRuntime().SetPaused(true);
    TheRuntime().SetPaused(false);
    // Only the pause adds a save to the two from the scene changes; resuming adds none.
    EXPECT_EQ(SaveCount(), 3);
    const SaveRoot stored = SaveRoot::FromJson(Store().Read(SaveKey).value(), "stored");
    EXPECT_EQ(stored.CurrencyBag.Currencies.front().Amount, m_StartingGold + 1.0f);
    EXPECT_EQ(stored.Setting.LastTimeExitGame, TimeStamp::Now());

    // The quit, and then the scene's end.
    Quit();
    EXPECT_EQ(SaveCount(), 5);
}

TEST_F(SaveMgrTest, PauseBetweenOneScenesModulesAndTheNext_StillStampsTheExitAndSaves) {
    // As at a change of scene, once the old modules have closed and before the new ones start.
    Core::ModuleMgr::ShutDown();
    EXPECT_EQ(SaveCount(), 1);

    // Moves the clock away from the save made by ShutDown, so an exit time left over from that
    // save would not equal Now.
    VirtualClock::Skip(TimeSpan::FromMinutes(5));
    TheRuntime().SetPaused(true);
    EXPECT_EQ(SaveCount(), 2);
    const SaveRoot stored = SaveRoot::FromJson(Store().Read(SaveKey).value(), "stored");
    EXPECT_EQ(stored.Setting.LastTimeExitGame, TimeStamp::Now());
}

TEST_F(SaveMgrTest, SameDocumentTwice_IsWrittenOnce) {
    ASSERT_TRUE(GameCore::Save().Save());
    const std::int64_t steps = StoreFile::Get().StepsTaken();
    EXPECT_TRUE(GameCore::Save().Save());
    // The second call reports success and logs it, yet takes no storage step at all, not even a
    // read.
    EXPECT_EQ(StoreFile::Get().StepsTaken(), steps);
    EXPECT_EQ(SaveCount(), 2);

    Gold().Add(1.0f, false);
    EXPECT_TRUE(GameCore::Save().Save());
    EXPECT_GT(StoreFile::Get().StepsTaken(), steps);
    Restart();
    EXPECT_EQ(Gold().Amount, m_StartingGold + 1.0f);
}

// Without a load the player in memory does not stand for the stored one, so saving must not touch
// the store. Save still answers true, the step count stays put through a pause as well, and the
// next run finds the 7 gold.
TEST_F(SaveMgrTest, RunThatNeverLoaded_LeavesTheSaveAlone) {
    RestartWithSave(WithGold(7));
    RestartWithoutLoading();
    const std::int64_t steps = StoreFile::Get().StepsTaken();
    EXPECT_TRUE(GameCore::Save().Save());
    TheRuntime().SetPaused(true);
    EXPECT_EQ(StoreFile::Get().StepsTaken(), steps);
    Restart();
    EXPECT_EQ(Gold().Amount, 7.0f);
}

// Listeners run before the document is built, so the 9 gold set by the first one is stored
// although the second one throws. The error is expected twice, which fits the two saves that a
// quit makes, its own and the one at the scene's end.
TEST_F(SaveMgrTest, WhatIsGrantedBeforeASave_IsInIt_EvenIfAListenerFails) {
    Core::SaveMgr::OnBeforeSave().Add([] { Gold().SetAmount(9.0f, false); });
    Core::SaveMgr::OnBeforeSave().Add([] { Fail("broken"); });
    Restart();
    ExpectError("broken");
    ExpectError("broken");
    EXPECT_EQ(Gold().Amount, 9.0f);
}

TEST_F(SaveMgrTest, FailingEachStepOfASave_LeavesTheOldOrTheNewDocument) {
    int step = 1;
    for (;; ++step) {
        // Gives each round a known stored document. Gold and stamina then both change, so a
        // mixture of old and new sections would match neither of the two accepted texts.
        ASSERT_TRUE(GameCore::Save().Save());
        const std::string before = Player().ToJson();
        Gold().Add(1.0f, false);
        Player().Stamina.Subtract(1, false);
        bool saved = false;
        if (!FailingAtStep(step, [&] { saved = GameCore::Save().Save(); })) {
            break;
        }
        EXPECT_FALSE(saved);
        ExpectError("Save Failed data_v1 ");
        EXPECT_THAT(Store().Read(SaveKey).value(), AnyOf(before, Player().ToJson()));
    }
    // The loop stops at the first step number the save does not reach, so a value above 3 proves
    // that at least three steps were really made to fail.
    EXPECT_GT(step, 3);
}

TEST_F(SaveMgrTest, StoreThatFailsToRead_IsNeverWrittenInThatRun) {
    RestartWithSave(WithGold(7));
    // These are the load's reading steps. The save is stored once before the loop, so the second
    // round also shows that the first left it untouched, even though a pause asked for a save
    // after the failed load.
    for (const int step : {1, 2}) {
        RestartWithoutLoading();
        StoreFile::Get().FailStep(step);
        EXPECT_THAT([] { Player().Init(); }, FailsWith("the save could not be read"));
        TheRuntime().SetPaused(true);
        Restart();
        EXPECT_EQ(Gold().Amount, 7.0f);
    }
}

TEST_F(SaveMgrTest, UnreadableSave_IsKeptAndTheGameStartsAnew) {
    int number = 0;
    // Includes an object cut off midway, an array at the top level and a word where a number
    // belongs. The counter runs on through the rounds, so the copies must pile up as
    // data_v1.unreadable-1 to -4 without replacing one another.
    for (const std::string text : {"", "{\"Stamina\": {", "[]", R"({"Stamina": {"Amount": "many"}})"}) {
        RestartWithSave(text);
        ExpectError("the save is unreadable: data_v1");
        EXPECT_EQ(Gold().Amount, m_StartingGold);
        EXPECT_TRUE(Player().DailyReward.Days.at(0).RewardReady);
        EXPECT_TRUE(GameCore::Save().Save());
        EXPECT_EQ(Store().Read(fmt::format("data_v1.unreadable-{}", ++number)), text);
    }
    EXPECT_EQ(CountLines("Succeed in loading game data..."), 1);
}

TEST_F(SaveMgrTest, FailingEachStepOfSettingAside_NeverLosesAnUndecryptableSave) {
    // Steps 1 and 2 are left out because failing them makes the load itself throw, as the read
    // test above shows.
    for (int step = 3;; ++step) {
        RestartWithoutLoading();
        ForgetWhatWasSetAside();
        const StoredValue altered = fmt::format("altered {}", step);
        // Written straight to the shelf, past the encryption, so it cannot be decrypted. The step
        // number in the text tells this round's value from an earlier one.
        StoreFile::Get().Write(Shelf::Encrypted, SaveKey, altered);
        const bool failed = FailingAtStep(step, [] { Player().Init(); });
        if (failed) {
            ExpectError("preferences.db");
        }
        ExpectError("cannot decrypt");
        EXPECT_TRUE(GameCore::Save().Save());
        EXPECT_EQ(Store().Read(SaveKey), Player().ToJson());
        // Must hold even when the load failed to set the value aside: by the time the save has
        // replaced the main entry, the raw value has to exist under another key.
        EXPECT_THAT(StoreFile::Get().ReadAll(Shelf::Encrypted), Contains(Pair(HasSubstr("unreadable"), altered)));
        if (!failed) {
            break;
        }
    }
}

TEST_F(SaveMgrTest, FailingEachStepOfAMigration_LosesNeitherThePlainSaveNorLaterProgress) {
    for (int step = 2;; ++step) {
        RestartWithoutLoading();
        ForgetWhatWasSetAside();
        const std::string displaced = Store().Read(SaveKey).value();
        // An entry in the plain store takes precedence over the encrypted save, which then has to
        // be kept elsewhere. The amount equals the step, so each round's migrated save is
        // recognisable.
        Preferences::SetString(SaveKey, WithGold(step));
        const bool failed = FailingAtStep(step, [] { Player().Init(); });
        if (failed) {
            ExpectError("preferences.db");
        }
        // The plain entry goes only when the migration succeeds; after a failure it stays so that
        // nothing is lost.
        EXPECT_EQ(Preferences::Has(SaveKey), failed);

        Gold().Add(1000.0f, false);
        Restart();
        // In the round for step 2 the plain save holds 2 and play adds 1000, so 1002 must return.
        // A leftover plain entry must not be migrated again over that progress, which would give
        // 2.
        EXPECT_EQ(Gold().AmountInt(), step + 1000);
        EXPECT_FALSE(Preferences::Has(SaveKey));
        const auto entries = StoreFile::Get().ReadAll(Shelf::Encrypted);
        EXPECT_TRUE(std::ranges::any_of(entries, [&](auto& entry) { return Store().Read(entry.first) == displaced; }));
        if (!failed) {
            break;
        }
    }
}

// A plain entry that parses would win over the encrypted save. This one does not, so the 7 gold
// stays in force and the junk is left where it was.
TEST_F(SaveMgrTest, PlainEntryThatDoesNotParse_DisplacesNothing) {
    Gold().SetAmount(7.0f, false);
    Preferences::SetString(SaveKey, "junk");
    Restart();
    ExpectError("plain store is unreadable");
    EXPECT_EQ(Gold().Amount, 7.0f);
    EXPECT_EQ(Preferences::GetString(SaveKey), "junk");
}

TEST_F(SaveMgrTest, FailingLoadStrategy_KeepsItsRecordAsItWasRead) {
    // The reconcile drops card 99 before it finds too few cards for chapter 0.
    WriteContent("assets/Default/AssetSaveDefault.json", R"({"class": "AssetSaveDefault", "value": {}})");
    RestartWithSave(R"({"Asset": {"troops": [{"id": "99", "level": 5}]}, "Unlock": {"lstComplete": [0]}})");
    ExpectError("Load strategy AssetSaveLoader failed");
    ExpectError("the collection has only 0");
    // The card dropped before the failure is back, so a failing strategy's partial changes are
    // undone. The filled offers show that other strategies still ran.
    EXPECT_THAT(Player().Asset.troops, ElementsAre(Field(&CardSave::level, 5)));
    EXPECT_THAT(Player().Offers.offers, Not(IsEmpty()));
    EXPECT_EQ(CountLines("Succeed in loading game data..."), 1);
}

TEST_F(SaveMgrTest, FailingStrategyOfAFirstLoad_KeepsTheDefault) {
    // The Silver row is usable and only Golden's TimeFree of 1e30 is extreme. Both chests must
    // keep the default time, so nothing worked out before the failure may remain.
    WriteContent("tables/Chest.json", R"({"rows": [{"Type": "Silver", "Cost": 1, "TimeFree": 60, "ShowAds": false,
        "MaxSpecial": -1, "KeyMoney": 1}, {"Type": "Golden", "Cost": 1, "TimeFree": 1e30, "ShowAds": false,
        "MaxSpecial": -1, "KeyMoney": 1}]})");
    RestartWithoutLoading();
    // Ending the previous run stored a save, which has to go for the next Init to count as a first
    // load.
    Store().Delete(SaveKey);
    Player().Init();
    ExpectError("Load strategy ChestsSaveLoader failed");
    ExpectError("ChestsSaveLoader");
    EXPECT_THAT(Player().Chests.chests, AllOf(SizeIs(2), Each(Field(&ChestSave::LastFreeOpenTime, TimeStamp()))));
}

TEST_F(SaveMgrTest, FailingSaveStrategy_WritesNothing) {
    struct Broken final : ISaveStrategy {
        void Save(SaveRoot&, const SaveRoot&) const override { Fail("no room"); }
        std::string Name() const override { return "Broken"; }
    };
    const auto broken = std::make_shared<Broken>();
    Saver saver(Player());
    saver.AddSaveStrategy(broken);
    // The second add is refused with a log line, so the strategy runs once and a single failure is
    // reported.
    saver.AddSaveStrategy(broken);
    EXPECT_EQ(CountLines("Save strategy has already been added Broken"), 1);

    SaveSlot slot{std::string(SaveKey)};
    slot.Read();
    EXPECT_FALSE(saver.Save(slot));
    ExpectError("Save strategy Broken failed. no room");
    EXPECT_FALSE(Store().Has(SaveKey));
}
