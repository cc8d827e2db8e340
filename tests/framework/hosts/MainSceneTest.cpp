/*
 * Runs the real menu and battle scenes with a test player and checks what the start of the menu
 * decides: going on to a battle, showing news one popup at a time, or stopping the game on broken
 * data. The tests change the player's data or the virtual clock, load a scene and step a frame,
 * then read the active views, the log or the store. The player's data outlasts scene changes, so a
 * test prepares it once and visits again; a restart brings it back from the save. Blank popups
 * stand in for the menu's views, so only their order matters.
 */
#include "framework/hosts/MainScene.h"

#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/services/local/LocalAdvertising.h"
#include "engine/storage/StoreFile.h"
#include "engine/time/Time.h"
#include "engine/time/TrustedClock.h"
#include "framework/core/ModuleMgr.h"
#include "framework/events/ProgressEvents.h"
#include "meta/badges/NotifyMgr.h"
#include "player/loot/LootMgr.h"
#include "player/save/GameData.h"
#include "player/save/SaveMgr.h"
#include "services/App.h"
#include "support/GameTest.h"
#include "ui/menu/UIMain_TabView.h"

#include <filesystem>

using namespace testing;
using Engine::TimeSpan;

namespace {

constexpr char Offline[] = "UIMain_OfflineReward";
constexpr char Received[] = "UIReward_Receive";
constexpr char Unlock[] = "UIMain_Unlock";
constexpr char Daily[] = "UIMain_DailyReward";
constexpr char Gift[] = "Gift";

class BlankPopup final : public Core::UIView {};

// Notes the frame of each check, which shows both how often the checks come and when they stop.
class CountingBadge final : public Engine::Tracked, public INotifiable {
public:
    void Validate(BaseScene&) override { frames.push_back(Engine::Time::Frame()); }

    std::vector<std::int64_t> frames;
};

/// The real scenes, with blank views in place of the menu's.
class MainSceneTest : public GameTest {
protected:
    MainSceneTest() {
        Register<BlankPopup>();
        WriteContent("templates/UI/UIMain_TabView.json", R"({"UIMain_TabView": {}})");
        for (const char* name : {Offline, Received, Unlock, Daily, Gift}) {
            WriteContent(fmt::format("templates/UI/{}.json", name), R"({"BlankPopup": {"type": "Popup"}})");
        }
    }

    static GameData& Player() { return *GameData::S(); }

    // The step after the load is needed for the new scene to take over and start.
    void Visit(std::string_view scene = "Main") {
        Engine::Scenes::Get().Load(scene);
        Step();
    }

    /// Loads a new player, and takes them past the first tutorial.
    void FinishTutorial() {
        Visit();
        Player().Tutorial.lstComplete = {static_cast<int>(Constant::Tut::Tut1)};
        // The first daily reward is taken and the offers count as shown, so neither opens a popup
        // that a test did not ask for.
        Player().DailyReward.GetDay(0)->SetTaken(true);
        for (OfferSave& offer : Player().Offers.offers) {
            offer.FirstShow = true;
        }
    }

    // A cleared chapter followed by an open one is what makes the menu announce the unlocking.
    static void OpenSecondChapter() {
        Player().ChapterBag.GetChapter(0)->Status = ChapterStatus::Cleared;
        Player().ChapterBag.GetChapter(1)->Status = ChapterStatus::Open;
    }

    static bool IsLoading() { return GameCore::UI().GetActiveView("UILoading") != nullptr; }

    static std::vector<std::string> Popups() {
        std::vector<std::string> names;
        for (const Core::UIView* view : GameCore::UI().ActivePopupView()) {
            names.push_back(view->GetObject().Name());
        }
        return names;
    }

    void Close(std::string_view view) {
        GameCore::UI().Close(view);
        Step();
    }

    // Stands for a claimed reward: the menu takes the closing of this view as the sign to go on
    // with the news.
    void ReceiveReward() {
        GameCore::UI().Show(Received);
        Close(Received);
    }
};

} // namespace

TEST_F(MainSceneTest, NewPlayer_GoesStraightToTheBattleWhereAloneTheBannerShows) {
    const auto& advertising = Engine::LocalAdvertising::Current();
    Visit();
    Step(5);
    EXPECT_TRUE(IsLoading());
    EXPECT_EQ(GameCore::UI().ActiveViewCount(), 1);
    EXPECT_FALSE(advertising.IsBannerVisible());

    // The loading view stays up for a while before it changes the scene, so the battle is looked
    // for only after this wait.
    Wait(2.0f);
    EXPECT_EQ(Engine::Scenes::Get().ActiveName(), "Game");
    EXPECT_TRUE(BaseScene::S()->DailyQuestMgr());
    EXPECT_EQ(GameCore::UI().SceneController(), BaseScene::S());
    EXPECT_TRUE(advertising.IsBannerVisible());

    // Returning to the menu takes the banner away.
    Visit();
    EXPECT_FALSE(advertising.IsBannerVisible());
}

TEST_F(MainSceneTest, UnfinishedBattle_IsResumedUnlessItsChapterIsCleared) {
    FinishTutorial();
    ChapterSave& chapter = *Player().ChapterBag.GetCurrentChapter();
    // A wave already begun in the current chapter sends the player back to the battle.
    chapter.CurrentWave = 2;
    Visit();
    EXPECT_TRUE(IsLoading());

    // The wave is still set, but a cleared chapter has nothing to resume. The next chapter was not
    // opened, so there is no unlocking to announce either.
    chapter.Status = ChapterStatus::Cleared;
    Visit();
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(GameCore::UI().GetActiveView<UIMain_TabView>()->Status(), TabViewStatus::Battle);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(MainSceneTest, LoadingView_SavesOnceAsItOpens_AndTheScenesEndSavesAgain) {
    FinishTutorial();
    Visit();
    int saves = 0;
    // Declared after the counter, so it ends first and the handler can't outlive the number it
    // raises.
    Engine::Scope listening;
    Core::SaveMgr::OnBeforeSave().Add({listening.Token(), [&saves] { ++saves; }});

    GameCore::UI().Show("UILoading", nullptr, {"Main"});
    EXPECT_EQ(saves, 1);
    // Showing the view while it is open must not save a second time.
    GameCore::UI().Show("UILoading", nullptr, {"Main"});
    Step(90);
    EXPECT_EQ(saves, 1);

    // The scene changes between frame 90 and frame 110, and the end of the old scene makes the
    // second save.
    Step(20);
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(saves, 2);
}

TEST_F(MainSceneTest, AllTheNews_ComeOneAfterTheOther) {
    FinishTutorial();
    OpenSecondChapter();
    Player().DailyReward.GetDay(1)->SetReady(true);
    Engine::VirtualClock::Skip(TimeSpan::FromHours(2));
    Visit();
    // A reward received while the offline popup is still open must not bring up the next news.
    ReceiveReward();
    EXPECT_THAT(Popups(), ElementsAre(Offline));

    Close(Offline);
    EXPECT_THAT(Popups(), IsEmpty());
    // Closing the offline popup alone does not bring the next news; the reward that follows it
    // does.
    ReceiveReward();
    EXPECT_THAT(Popups(), ElementsAre(Unlock));
    Close(Unlock);
    EXPECT_THAT(Popups(), ElementsAre(Daily));

    // The offline reward is still unclaimed, but has had its turn in this run.
    Visit();
    EXPECT_THAT(Popups(), ElementsAre(Unlock));
    // Marks the second chapter's unlocking as seen. Until then each visit announced it again.
    Player().Unlock.lstComplete.push_back(1);
    Visit();
    EXPECT_THAT(Popups(), ElementsAre(Daily));
}

TEST_F(MainSceneTest, WhatOpensByItself_WaitsForTheNewsAndThenTakesOneTurnEach) {
    FinishTutorial();
    OpenSecondChapter();
    Player().DailyReward.GetDay(1)->SetReady(true);
    std::vector<std::string> turns;
    // Makes a callback that notes its turn and opens a popup, so the test sees both the order and
    // whether the next one waits for the popup to close.
    const auto inTurn = [&turns](const char* name) {
        return Engine::Unowned([&turns, name] {
            turns.emplace_back(name);
            GameCore::UI().Show(name);
        });
    };
    {
        // As the home screen's offer icon does while the routing shows the tab view.
        Engine::Scope listening;
        Engine::Scenes::Get().OnLoaded().Add(
            {listening.Token(), [&](const std::string&) { MainScene::AfterNews(inTurn(Gift)); }});
        // The listener runs during the load, so the gift is queued before the menu has shown its
        // first news. Its scope ends here, which keeps later visits from queuing it again.
        Visit();
    }
    EXPECT_THAT(Popups(), ElementsAre(Unlock));
    // Queued while news is showing, so it waits behind the gift.
    MainScene::AfterNews(inTurn(Received));

    Close(Unlock);
    EXPECT_THAT(Popups(), ElementsAre(Daily));
    Close(Daily);
    EXPECT_THAT(Popups(), ElementsAre(Gift));
    Close(Gift);
    // The second callback ran only once the first one's popup had closed.
    EXPECT_THAT(Popups(), ElementsAre(Received));
    EXPECT_THAT(turns, ElementsAre(Gift, Received));

    // Without news, and outside the menu, the turn comes at once.
    Close(Received);
    MainScene::AfterNews(inTurn(Gift));
    EXPECT_THAT(Popups(), ElementsAre(Gift));
    Visit("Game");
    int runs = 0;
    MainScene::AfterNews(Engine::Unowned([&runs] { ++runs; }));
    EXPECT_EQ(runs, 1);
}

TEST_F(MainSceneTest, NewDay_IsAnnouncedADayAfterTheLastAnnouncement) {
    const auto isAnnouncedAfter = [this](int hours) {
        Engine::VirtualClock::Skip(TimeSpan::FromHours(hours));
        // The first drain is in the frame of the host's start, so the listener has to be there before.
        bool isAnnounced = false;
        Engine::Scope listening;
        Engine::Scenes::Get().OnLoaded().Add(
            {listening.Token(), [&](const std::string&) {
                 // Each host has its own event bus, so the subscription is made anew after every
                 // load.
                 Core::ModuleMgr::GetModule<Core::EventMgr>()->Subscribe<OpenNewDayEventArgs>(
                     {listening.Token(), [&](const OpenNewDayEventArgs&) { isAnnounced = true; }});
             }});
        Visit();
        return isAnnounced;
    };
    EXPECT_TRUE(isAnnouncedAfter(0));
    EXPECT_FALSE(isAnnouncedAfter(23));
    // 23 and 2 hours make 25 since the first announcement: the visit in between did not restart
    // the day. After this one the count begins again, so 23 hours are too few.
    EXPECT_TRUE(isAnnouncedAfter(2));
    EXPECT_FALSE(isAnnouncedAfter(23));
}

TEST_F(MainSceneTest, Badges_AreCheckedEveryNinetiethFrameOfTheRun) {
    FinishTutorial();
    // These frames shift the scene's start away from the run's, so a count that began with the
    // scene would miss 90 and 180.
    Step(40);
    Visit();
    CountingBadge badge;
    GameCore::Notify().AddNotify(&badge);
    Step(150);
    GameCore::Notify().RemoveNotify(&badge);
    // Frame 270 falls within these steps, so a badge still on the list would be checked a third
    // time.
    Step(90);
    EXPECT_THAT(badge.frames, ElementsAre(90, 180));
}

TEST_F(MainSceneTest, Stamina_RechargesInBothScenes) {
    FinishTutorial();
    for (const char* scene : {"Main", "Game"}) {
        Visit(scene);
        // Emptied after the visit, so what is found later was recharged in this scene.
        Player().Stamina.Amount = 0;
        Engine::VirtualClock::Skip(TimeSpan::FromHours(1));
        Step();
        EXPECT_GT(Player().Stamina.Amount, 0) << scene;
    }
}

TEST_F(MainSceneTest, MissingPassword_StopsTheGameBeforeTheStoreIsTouched) {
    // The salt is there and the password is not, so the failure comes from the missing row alone.
    WriteContent("tables/General.json", R"({"rows": [{"name": "Salt", "Name": "SaltKey", "Value": "secret"}]})");
    Restart();
    Visit();
    ExpectError(R"(no row "PasswordKey")");
    EXPECT_TRUE(Engine::Application::Get().HasAborted());

    Quit();
    // The game stopped before it wrote anything, and the value of the salt must not show up in the
    // log.
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder()));
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("secret"))));
}

TEST_F(MainSceneTest, BrokenTable_StopsTheGameWithOneError) {
    // The row names a column that the table does not have.
    WriteContent("tables/Ally.json", R"({"rows": [{"Nonesuch": 1}]})");
    Restart();
    Visit();
    // Many frames pass after the failure, so an error repeated by a half-started game would have
    // time to appear.
    Step(100);
    ExpectError("Ally");
    EXPECT_TRUE(Engine::Application::Get().HasAborted());
}

TEST_F(MainSceneTest, StoreThatFailsToRead_StopsTheGameWithOneErrorAndKeepsTheSave) {
    FinishTutorial();
    Restart();
    // The services and the modules read preferences too, so the failure has to wait for them.
    App::S()->Init();
    // Sent once the modules are ready, so the next step of the store, the one made to fail,
    // belongs to the reading of the save.
    Core::ModuleMgr::GetModule<Core::EventMgr>()->Subscribe<Core::GameModuleInitializedEventArgs>(
        {this, [](const Core::GameModuleInitializedEventArgs&) { Engine::StoreFile::Get().FailStep(1); }});
    Visit();
    ExpectError("the game cannot start: the save could not be read");
    EXPECT_TRUE(Engine::Application::Get().HasAborted());
    // The desktop shows the player this line in a message box too.
    const std::string& line = Engine::Application::Get().AbortLine();
    EXPECT_THAT(line, StartsWith("error: the game cannot start: the save could not be read"));
    EXPECT_THAT(LogLines(), Contains(line));

    Restart();
    Visit();
    // The failed run did not write a new player over the save, so the finished tutorial is still
    // there.
    EXPECT_TRUE(Player().Tutorial.IsComplete(Constant::Tut::Tut1));
}

TEST_F(MainSceneTest, QuitInEitherScene_SavesThroughTheSingletonsBeforeTheyGo) {
    FinishTutorial();
    for (const char* scene : {"Main", "Game"}) {
        SCOPED_TRACE(scene);
        Visit(scene);
        Player().Stamina.SetAmount(0, false);
        // The quit saves, and then the host's end. Only the second holds both grants, which need the tables too.
        Core::SaveMgr::OnBeforeSave().Add([] { GameCore::Loot().Handler().HandleLoot(StaminaLoot(1)); });
        Restart();
        Visit();
        EXPECT_EQ(Player().Stamina.Amount, 2);
    }
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("already destroyed"))));
}

TEST_F(MainSceneTest, UnreadableSave_StartsAsANewPlayer) {
    // The text is no valid save, and the player is sent to the battle as a new one would be.
    Engine::StoreFile::Get().Write(Engine::Shelf::Encrypted, Core::SaveMgr::SaveFileName, "noise");
    Visit();
    ExpectError("unreadable");
    Wait(2.0f);
    EXPECT_EQ(Engine::Scenes::Get().ActiveName(), "Game");
}

TEST_F(MainSceneTest, TimeAtTheCalendarsEnd_CountsAsNowWithAWarning_AndTheMenuStarts) {
    // 9999-12-31 23:55 UTC, which reads, but lies only minutes from the calendar's end.
    const std::string end = "7767064991427387904";
    using Stamp = TimeStamp& (*)(GameData&);
    // A case holds the path that the warning must name, the part of the save with the bad time,
    // and a way to reach that time once it is loaded. The lambdas capture nothing, so they convert
    // to plain function pointers.
    const struct {
        std::string_view name;
        std::string_view record;
        Stamp stamp;
        bool isNextMidnight = false;
    } cases[] = {
        {"Stamina/LastRechargeTime", R"("Stamina": {"Amount": 5, "LastRechargeTime": "END"})",
         [](GameData& player) -> TimeStamp& { return player.Stamina.LastRechargeTime; }},
        {"Chests/chests/0/LastFreeOpenTime", R"("Chests": {"chests": [{"Type": 1, "LastFreeOpenTime": "END"}]})",
         [](GameData& player) -> TimeStamp& { return player.Chests.GetChest(ChestType::Golden)->LastFreeOpenTime; }},
        {"DailyReward/LastDayReceiveTime", R"("DailyReward": {"LastDayReceiveTime": "END"})",
         [](GameData& player) -> TimeStamp& { return player.DailyReward.LastDayReceiveTime; }},
        {"OfflineReward/LastOfflineTime", R"("OfflineReward": {"LastOfflineTime": "END"})",
         [](GameData& player) -> TimeStamp& { return player.OfflineReward.LastOfflineTime; }},
        {"Offers/offers/0/LastFreeOpenTime",
         R"("Offers": {"offers": [{"Id": 1, "UnLock": true, "LastFreeOpenTime": "END", "FirstShow": true}]})",
         [](GameData& player) -> TimeStamp& { return player.Offers.GetOffer(1)->LastFreeOpenTime; }},
        // Being now, the reset is due at once, and moves on to the coming midnight.
        {"DailyQuest/LastResetTime", R"("DailyQuest": {"LastResetTime": "END"})",
         [](GameData& player) -> TimeStamp& { return player.DailyQuest.LastResetTime; }, true},
        {"Rate/RateTime", R"("Rate": {"Later": true, "RateTime": "END"})",
         [](GameData& player) -> TimeStamp& { return player.Rate.RateTime; }},
        {"Setting/LastTimeOpenGame", R"("Setting": {"LastTimeOpenGame": "END"})",
         [](GameData& player) -> TimeStamp& { return player.Setting.LastTimeOpenGame; }},
    };
    for (const auto& [name, record, stamp, isNextMidnight] : cases) {
        SCOPED_TRACE(name);
        Restart();
        Register<BlankPopup>();
        // The finished tutorial keeps the player in the menu, where the times are read. The record
        // goes in with a marker, which the next line replaces with the bad time.
        std::string document = fmt::format(R"({{"Tutorial": {{"lstComplete": [1]}}, {}}})", record);
        document.replace(document.find("END"), 3, end);
        // As an older version left it, which sets nothing aside when there is no other.
        Engine::StoreFile::Get().Delete(Engine::Shelf::Encrypted, Core::SaveMgr::SaveFileName);
        Engine::StoreFile::Get().Write(Engine::Shelf::Plain, Core::SaveMgr::SaveFileName, document);
        // The log runs on over all the cases, so only the lines added from here on belong to this
        // one.
        const std::size_t linesBefore = LogLines().size();
        // Taken before the load, so that a time read as now has to lie between this moment and the
        // check.
        const Engine::DateTime before = Engine::TrustedClock::UtcNow();
        Visit();
        // Past the first look of the badges, which read the chests and the offers.
        Step(100);

        EXPECT_EQ(Engine::Scenes::Get().ActiveName(), "Main");
        EXPECT_TRUE(GameCore::UI().GetActiveView<UIMain_TabView>());
        const std::vector<std::string> lines(LogLines().begin() + static_cast<std::ptrdiff_t>(linesBefore),
                                             LogLines().end());
        // One warning must name both the place and the value; reading the same time again must not
        // repeat it.
        EXPECT_THAT(lines, Contains(AllOf(HasSubstr(name), HasSubstr(end))).Times(1));
        const Engine::DateTime time = stamp(Player()).Read();
        if (isNextMidnight) {
            // The midnight after the day on which the case began.
            EXPECT_EQ(time, before.Date() + TimeSpan::FromDays(1));
        } else {
            EXPECT_TRUE(time >= before && time <= Engine::TrustedClock::UtcNow()) << time.ToIso8601();
        }
    }
}
