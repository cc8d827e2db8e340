/*
 * Plays the home menu through taps and direct calls, then compares the visible texts, the
 * reachable controls, the open views and the save with what is expected. The fixture prepares the
 * save and swaps two pages for blank views; a test then adjusts chapters, stamina or balances and
 * loads the menu with Reach or ReachAnnounced. Helpers that look up a view need that load first.
 * The save lasts through repeated loads in one test, so progress from one Reach is still there for
 * the next.
 */
#include "engine/scene/Scenes.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/Survey.h"
#include "framework/audio/AudioMgr.h"
#include "framework/views/UILoading.h"
#include "services/ServiceSettings.h"
#include "ui/ScreenTest.h"
#include "ui/menu/BlankView.h"
#include "ui/menu/UIMain_TabView.h"
#include "ui/menu/bars/UIMain_TabAsset.h"
#include "ui/menu/home/UIMain.h"
#include "ui/menu/home/UIMain_Main.h"
#include "ui/menu/home/UIMain_Unlock.h"
#include "ui/menu/shop/UIMain_StaminaShop.h"

using namespace testing;

namespace {

class HomeTest : public ScreenTest {
protected:
    // BlankView takes the place of the Manage and Shop pages and records how it was shown. The
    // tutorial, the offers and the first daily reward are marked as dealt with here, before Reach
    // loads the scene.
    HomeTest() {
        Register<BlankView>();
        for (const char* name : {"UIMain_Manage", "UIMain_Shop"}) {
            WriteContent(fmt::format("templates/UI/{}.json", name), R"({"BlankView": {}})");
        }
        Player().Tutorial.lstComplete = {1, 2};
        for (OfferSave& offer : Player().Offers.offers) {
            offer.FirstShow = true;
        }
        Player().DailyReward.GetDay(0)->SetTaken(true);
    }

    /// Enters the menu with that chapter open and those before it cleared.
    void Reach(int chapterId) {
        // Ids count from 0 while the screen counts from 1: Reach(1) clears id 0, opens id 1, and
        // the picker reads "Chapter 2". Later chapters are left untouched, so a lower id after a
        // higher one would leave the higher one open.
        for (int id = 0; id <= chapterId; ++id) {
            Player().ChapterBag.GetChapter(id)->Status = id < chapterId ? ChapterStatus::Cleared : ChapterStatus::Open;
        }
        Engine::Scenes::Get().Load("Main");
        Wait(0.5f);
    }

    /// The chains that lie over a locked chapter's island.
    static bool IsChained() {
        return std::ranges::any_of(Engine::VisibleGraphics(), [](const Engine::Graphic* graphic) {
            return graphic->GetObject().Name() == "Chained";
        });
    }

    void ReachAnnounced(int chapterId) {
        // A chapter listed here before the load counts as already announced; otherwise its
        // announcement covers the menu and leaves no control to tap.
        Player().Unlock.lstComplete.push_back(chapterId);
        Reach(chapterId);
    }

    static BlankView* Shown(std::string_view name) {
        // Null both for a view that is not active and for one that is not a BlankView, so it
        // doubles as an is-open check.
        return dynamic_cast<BlankView*>(GameCore::UI().GetActiveView(name));
    }

    static UIMain_TabView& Tabs() { return *GameCore::UI().GetView<UIMain_TabView>(); }
    static int Setting(std::string_view key) { return Database::S()->General().Int(key); }
};

} // namespace

TEST_F(HomeTest, Tabs_ShowOnePageAtATime_AndNameOnlyTheCurrentOne) {
    Reach(0);
    EXPECT_TRUE(GameCore::Audio().GetAudioPlayer<Core::MusicAudioPlayer>()->IsPlaying());
    // The chapter picked here has to survive the visits to the other tabs: "Chapter 2" is still
    // shown at the end.
    Tap("Next");

    Tap("Shop");
    Wait(0.4f);
    EXPECT_TRUE(Shown("UIMain_Shop"));
    EXPECT_FALSE(IsOpen<UIMain_Main>());
    EXPECT_THAT(Texts(), AllOf(Contains("Shop"), Not(Contains("Battle"))));

    Tap("Manage");
    EXPECT_TRUE(Shown("UIMain_Manage"));
    EXPECT_FALSE(Shown("UIMain_Shop"));

    Tap("Battle");
    Wait(0.4f);
    EXPECT_FALSE(Shown("UIMain_Manage"));
    EXPECT_TRUE(IsOpen<UIMain_TabAsset>());
    EXPECT_THAT(Texts(), AllOf(Contains("Chapter 2"), Not(Contains("Shop"))));
}

TEST_F(HomeTest, ChangeStatus_HandsOnItsParameters_UnlessTheTabIsCurrentOrNone) {
    Reach(0);
    // Only the first call reaches the page. {8} is dropped because Shop is already current, and
    // None leaves the status as it was, so the page counts one showing, with 7.
    Tabs().ChangeStatus(TabViewStatus::Shop, nullptr, {7});
    Tabs().ChangeStatus(TabViewStatus::Shop, nullptr, {8});
    Tabs().ChangeStatus(TabViewStatus::None);
    Wait(0.4f);
    ASSERT_TRUE(Shown("UIMain_Shop"));
    EXPECT_EQ(Shown("UIMain_Shop")->shows, 1);
    EXPECT_EQ(Shown("UIMain_Shop")->shownWith.Get<int>(0), 7);
    EXPECT_EQ(Tabs().Status(), TabViewStatus::Shop);
    EXPECT_THAT(Texts(), Contains("Coming soon!"));
}

TEST_F(HomeTest, TopBar_ShowsTheBalancesAtOnce_AndFollowsThem) {
    const int capacity = Setting(ConfigKey::StaminaCapacity);
    Player().CurrencyBag.SetAmount(CurrencyType::Gold, 12480.0f);
    Player().CurrencyBag.SetAmount(CurrencyType::Gem, 350.0f);
    Player().Stamina.SetAmount(capacity, false);
    Reach(0);
    EXPECT_THAT(Texts(), IsSupersetOf(Names{"12480", "350", fmt::format("{0}/{0}", capacity)}));

    Player().CurrencyBag.SubtractAmount(CurrencyType::Gold, 480.0f);
    // Adds 9999 gems to the 350.
    GameCore::UI().GetView<UIMain_TabAsset>()->CheatGem();
    Player().Stamina.Add(2, true);
    EXPECT_THAT(Texts(), IsSupersetOf(Names{"12000", "10349", fmt::format("{}/{}", capacity + 2, capacity)}));
}

TEST_F(HomeTest, Picker_StartsAtTheLastOpenChapter_StopsAtBothEnds_AndChainsALockedOne) {
    ReachAnnounced(1);
    EXPECT_THAT(Texts(), Contains("Chapter 2"));
    // The first tap goes from chapter 2 to chapter 1, the second has nowhere to go.
    Tap("Prev");
    Tap("Prev");
    EXPECT_THAT(Texts(), Contains("Chapter 1"));
    // One "Battle" is the tab, the other the button of the open chapter. A locked chapter has no
    // such button, which is why the count below drops to 1.
    EXPECT_EQ(std::ranges::count(Controls(), "Battle"), 2);
    EXPECT_FALSE(IsChained());

    const int count = Player().ChapterBag.Count();
    // From chapter 1, count - 1 taps reach the end; the two more check that the picker stops
    // there.
    for (int taps = 0; taps <= count; ++taps) {
        Tap("Next");
    }
    EXPECT_THAT(Texts(), Contains(fmt::format("Chapter {}", count)));
    EXPECT_EQ(std::ranges::count(Controls(), "Battle"), 1) << "only the tab should be left";
    EXPECT_TRUE(IsChained());
}

TEST_F(HomeTest, Battle_TakesItsStaminaAndEntersTheChosenChapter_OrOffersMoreAndChangesNothing) {
    const int cost = Setting(ConfigKey::StaminaBattleConsume);
    ReachAnnounced(2);
    // Steps back from id 2 to id 1, so the final CurrentChapter of 1 proves that the picked
    // chapter is entered, not the last open one.
    Tap("Prev");

    Player().Stamina.SetAmount(cost - 1, true);
    Tap("Battle");
    EXPECT_TRUE(IsOpen<UIMain_StaminaShop>());
    EXPECT_FALSE(IsOpen<Core::UILoading>());
    EXPECT_EQ(Player().Stamina.Amount, cost - 1);
    EXPECT_EQ(Player().ChapterBag.CurrentChapter, 0);
    Wait(0.3f);
    Tap("Close");

    Player().Stamina.SetAmount(cost, true);
    Tap("Battle");
    EXPECT_THAT(Controls(), IsEmpty()) << "a second tap must not be paid for";
    Wait(2.5f);
    EXPECT_EQ(Engine::Scenes::Get().ActiveName(), "Game");
    EXPECT_EQ(Player().Stamina.Amount, 0);
    EXPECT_EQ(Player().ChapterBag.CurrentChapter, 1);
}

TEST_F(HomeTest, Announcement_PresentsTheChaptersOwnUnit_AndHandsItOverOnce) {
    const std::pair<int, Names> cases[] = {{1, {"Shield Bearer"}}, {2, {"Mage"}}, {3, {}}};
    for (const auto& [chapter, expectedUnits] : cases) {
        SCOPED_TRACE(chapter);
        Reach(chapter);
        EXPECT_THAT(Controls(), IsEmpty());
        EXPECT_THAT(Texts(), Not(Contains("Unlocked!")));

        Wait(3.5f);
        Names units = Texts();
        EXPECT_THAT(units, Contains("Unlocked!"));
        // Keeping just the two unit names lets one comparison catch a missing unit, a wrong one
        // and, for chapter 3, one that should not be there.
        std::erase_if(units, [](const std::string& text) { return text != "Shield Bearer" && text != "Mage"; });
        EXPECT_EQ(units, expectedUnits);

        // The reference stays bound while the announcement closes, so the checks see the save
        // change. Chapter 1 belongs to troop 2, which is unlocked and gets slot 2; for chapter 3,
        // troop 4 stays locked without a slot.
        const CardSave& card = Player().Asset.troops.at(chapter + 1);
        EXPECT_TRUE(card.isLock);
        Tap("Close");
        EXPECT_EQ(card.isLock, expectedUnits.empty());
        EXPECT_EQ(card.war, expectedUnits.empty() ? CardSave::NoSlot : chapter + 1);

        Reach(chapter);
        EXPECT_FALSE(IsOpen<UIMain_Unlock>());
    }
    EXPECT_THAT(Player().Unlock.lstComplete, ElementsAre(0, 1, 2, 3));
}

TEST_F(HomeTest, Rate_HandsTheSystemTheStoresReviewPage_UnderACaptionThatFitsEveryLanguage) {
    Reach(0);
    for (const Engine::Language& language : Engine::Localization::Get().Languages()) {
        SCOPED_TRACE(language.name);
        Engine::Localization::Get().SetLanguage(language.name);
        Step();
        EXPECT_THAT(Texts(), Contains(Engine::Localization::Get().Translate("Menu/Rate")));
    }
    Tap("Rate");
    EXPECT_THAT(Engine::RecordingLinkOpener::Links(),
                ElementsAre(fmt::format("market://details?id={}", ServiceSettings::Get().applicationId)));
}

TEST_F(HomeTest, SingleScreenMenu_EntersTheLastOpenChapterForNothing_AndLinksToTheStore) {
    ReachAnnounced(1);
    const int stamina = Player().Stamina.Amount;
    // The two fields are given the names of the child objects that carry the texts.
    const UIMain& menu = *Make(R"({"UIMain": {"tmpChapter": "Title", "tmpChapterNumber": "Number"},
        "children": {"Title": {"Text": {}}, "Number": {"Text": {}}}})")
                              .GetComponent<UIMain>();
    Step();
    menu.OnClick_Rate();
    EXPECT_THAT(Engine::RecordingLinkOpener::Links(), ElementsAre(EndsWith(ServiceSettings::Get().applicationId)));

    menu.OnClick_Battle();
    Step(2);
    EXPECT_EQ(Engine::Scenes::Get().ActiveName(), "Game");
    EXPECT_EQ(Player().ChapterBag.CurrentChapter, 1);
    // Unlike on the tabbed menu, entering the battle from here costs no stamina.
    EXPECT_EQ(Player().Stamina.Amount, stamina);
}
