/*
 * Tests when the badges on cards, tabs and buttons light up. Most tests change the save and then
 * ask whether a badge is lit; the last two build a badge themselves, one to watch the periodic
 * refresh and one to count how its conditions are asked. The fixture enters the menu in its
 * constructor, so a test starts with the views in place and changes the save under them.
 */
#include "ui/menu/cards/CollectCard.h"
#include "ui/menu/shop/ShopTest.h"

namespace {

/// Holds when told to, and counts how often it is asked.
class ProbeCondition final : public NotifyCondition {
public:
    bool Validate(BaseScene&) const override {
        ++asked;
        return holds;
    }

    bool holds = false;
    // Mutable because Validate is const and still has to count.
    mutable int asked = 0;
};

class BadgesTest : public ShopTest {
protected:
    BadgesTest() { EnterMenu(); }

    // Brings the badges up to date at once, so a test need not let frames pass until the periodic
    // refresh.
    static void Refresh() { GameCore::Notify().ValidateAllNotifies(*BaseScene::S()); }

    static bool IsTabLit(std::string_view tab) { return IsLit("UIMain_TabView", fmt::format("Tabs/{}", tab)); }

    static Names LitCards() {
        Refresh();
        Names ids;
        for (const auto* card :
             GameCore::UI().GetView("UIMain_Manage")->GetObject().GetComponentsInChildren<CollectCard>()) {
            const auto* badge = card->GetObject().GetComponentInChildren<NotifiableMono>();
            if (badge && badge->IsNotify()) {
                ids.push_back(card->Troop().id);
            }
        }
        return ids;
    }
};

} // namespace

TEST_F(BadgesTest, CardAndItsTab_LightWhenTheNextLevelCanBePaid) {
    // Going on from level 2 takes 3 fragments and 100 gold, and one fragment less keeps the badge
    // dark. 99.5 gold is accepted while 99 is not. At levels 10 and 11 even 999 fragments and a
    // million gold light nothing.
    const struct {
        int level;
        int fragments;
        float gold;
        bool isLit;
    } cases[] = {
        {2, 3, 100.0f, true}, {2, 2, 100.0f, false},  {2, 3, 99.0f, false},
        {2, 3, 99.5f, true},  {10, 999, 1e6f, false}, {11, 999, 1e6f, false},
    };
    OpenTab(TabViewStatus::Manage);
    CardSave& archer = *Player().Asset.GetTroop("10");
    for (const auto& [level, fragments, gold, isLit] : cases) {
        SCOPED_TRACE(fmt::format("level {}, {} fragments, {} gold", level, fragments, gold));
        archer.level = level;
        archer.value = fragments;
        Player().CurrencyBag.SetAmount(CurrencyType::Gold, gold);
        EXPECT_EQ(IsTabLit("Manage"), isLit);
        EXPECT_EQ(LitCards(), isLit ? Names{"10"} : Names{});
    }
}

TEST_F(BadgesTest, ShopTab_LightsForAnOfferOrAFreeChest) {
    // Silences the chests first, so that the offer alone lights the tab. Buying it turns the light
    // off, and a single chest set back to 0.0 turns it on again.
    for (ChestSave& chest : Player().Chests.chests) {
        chest.SetLastOpenTime(60.0);
    }
    EXPECT_TRUE(IsTabLit("Shop"));
    Offer(WelcomeGift).Buy = 1;
    EXPECT_FALSE(IsTabLit("Shop"));
    Player().Chests.chests.back().SetLastOpenTime(0.0);
    EXPECT_TRUE(IsTabLit("Shop"));
}

TEST_F(BadgesTest, DailyButton_LightsWhileADayWaits) {
    EXPECT_FALSE(IsLit("UIMain_Main", "Content/LeftButtons/Daily"));
    Player().DailyReward.GetDay(1)->SetReady(true);
    EXPECT_TRUE(IsLit("UIMain_Main", "Content/LeftButtons/Daily"));
}

TEST_F(BadgesTest, NewBadge_IsUnlitUntilTheNextRefresh_AndFollowsTheAdvertisements) {
    const NotifiableMono& badge = Engine::Instantiate(Engine::Template<NotifiableMono>::Load("Badges/Ad"));
    EXPECT_FALSE(badge.IsNotify());
    // Ninety frames are enough for the next periodic refresh to reach the new badge.
    Step(90);
    EXPECT_TRUE(badge.IsNotify());
    Engine::LocalAdvertising::Current().SetOutcome(Engine::AdOutcome::Unavailable);
    Step(90);
    EXPECT_FALSE(badge.IsNotify());
}

TEST_F(BadgesTest, Badge_AsksItsConditionsInOrder_SkipsOnesThatAreGone_AndStopsAtTheFirstThatHolds) {
    Register<ProbeCondition>();
    Engine::Object& object = Make(R"({
        "Image": {}, "NotifiableMono": {"notiImage": ".", "conditions": ["Gone", "First", "Second"]},
        "children": {"Gone": {"ProbeCondition": {}}, "First": {"ProbeCondition": {}}, "Second": {"ProbeCondition": {}}}})");
    const NotifiableMono& badge = *object.GetComponent<NotifiableMono>();
    ProbeCondition& first = *object.Find("First")->GetComponent<ProbeCondition>();
    ProbeCondition& second = *object.Find("Second")->GetComponent<ProbeCondition>();
    // Destroyed only after the badge was built with its name in the list, so the badge has to step
    // over a condition that no longer exists.
    Engine::Destroy(*object.Find("Gone"));
    Step();
    // Clears what was counted while frames passed; from here only the three calls of Refresh ask.
    first.asked = second.asked = 0;

    Refresh();
    EXPECT_FALSE(badge.IsNotify());
    second.holds = true;
    Refresh();
    EXPECT_TRUE(badge.IsNotify());
    first.holds = true;
    Refresh();
    EXPECT_TRUE(badge.IsNotify());
    // The first condition is asked in each of the three refreshes. The second is asked in two,
    // because in the last one the first already holds.
    EXPECT_EQ(first.asked, 3);
    EXPECT_EQ(second.asked, 2);
}
