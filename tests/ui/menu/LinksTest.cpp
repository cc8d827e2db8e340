#include "ui/menu/BlankView.h"
#include "ui/menu/LinkGoto.h"
#include "ui/menu/cards/UIMain_Manage.h"
#include "ui/menu/home/UIMain_Main.h"
#include "ui/menu/rewards/UIMain_DailyReward.h"
#include "ui/menu/rewards/UIMain_OfflineReward.h"
#include "ui/menu/shop/ShopTest.h"
#include "ui/menu/shop/UIMain_StaminaShop.h"

#include <functional>

using Link = LinkGoto::Link;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The menu, with stand-ins for the Shop and Manage pages that remember what they were shown with.
class LinksTest : public ShopTest {
protected:
    LinksTest() {
        Register<BlankView>();
        for (const char* name : {"UIMain_Manage", "UIMain_Shop"}) {
            WriteContent(fmt::format("templates/UI/{}.json", name), R"({"BlankView": {}})");
        }
    }

    bool Follow(Link link) {
        const bool followed = LinkGoto::Goto(link);
        Wait(0.5f);
        return followed;
    }

    static BlankView* Shown(std::string_view name) {
        return dynamic_cast<BlankView*>(GameCore::UI().GetActiveView(name));
    }

    static TabViewStatus CurrentTab() { return GameCore::UI().GetView<UIMain_TabView>()->Status(); }

    long InfoLines(std::string_view text) const {
        return std::ranges::count_if(LogLines(), [&](const std::string& line) {
            return line.starts_with("info") && line.find(text) != std::string::npos;
        });
    }
};

} // namespace

TEST_F(LinksTest, EachLink_OpensItsPlace_WithItsSection) {
    struct Case {
        Link link;
        TabViewStatus tab;
        std::function<bool()> arrived;
    };
    // The type of the section picks the type that is read from the first parameter, so the same
    // check serves shop and manage sections.
    const auto page = [](std::string_view view, auto section) {
        return [=] { return Shown(view) && Shown(view)->shownWith.template Get<decltype(section)>(0) == section; };
    };
    const Case cases[] = {
        {Link::OpenShopChest, TabViewStatus::Shop, page("UIMain_Shop", ShopStatus::Chest)},
        {Link::OpenShopGem, TabViewStatus::Shop, page("UIMain_Shop", ShopStatus::Gem)},
        {Link::OpenShopGold, TabViewStatus::Shop, page("UIMain_Shop", ShopStatus::Gold)},
        {Link::OpenManageTroop, TabViewStatus::Manage, page("UIMain_Manage", ManageStatus::Troop)},
        {Link::OpenManageHero, TabViewStatus::Manage, page("UIMain_Manage", ManageStatus::Hero)},
        {Link::OpenDailyReward, TabViewStatus::Battle, IsOpen<UIMain_DailyReward>},
        {Link::OpenStaminaShop, TabViewStatus::Battle, IsOpen<UIMain_StaminaShop>},
    };
    for (const Case& each : cases) {
        const std::string_view name = *Engine::EnumName(each.link);
        SCOPED_TRACE(name);
        // Entered afresh for each link, because a link to the tab that is already open changes
        // nothing.
        EnterMenu();
        EXPECT_TRUE(Follow(each.link));
        EXPECT_TRUE(each.arrived());
        EXPECT_EQ(CurrentTab(), each.tab);
        EXPECT_EQ(IsOpen<UIMain_Main>(), each.tab == TabViewStatus::Battle);
        // Log lines may pile up over the cases. No link's name here is part of another's, so a
        // name still counts its own line alone.
        EXPECT_EQ(InfoLines(name), 1);
    }
}

TEST_F(LinksTest, ALinkToTheCurrentTab_ChangesNothing_AndBattleLeavesTheShop) {
    EnterMenu();
    Tap("Gems");
    Wait(0.5f);
    ASSERT_TRUE(Shown("UIMain_Shop"));
    EXPECT_EQ(Shown("UIMain_Shop")->shownWith.Get<ShopStatus>(0), ShopStatus::Gem);

    // The link reports success though the page is already open. The page is not shown a second
    // time and keeps the Gem section it came with.
    EXPECT_TRUE(Follow(Link::OpenShopGold));
    Tap("Gold");
    Wait(0.5f);
    EXPECT_EQ(Shown("UIMain_Shop")->shows, 1);
    EXPECT_EQ(Shown("UIMain_Shop")->shownWith.Get<ShopStatus>(0), ShopStatus::Gem);

    EXPECT_TRUE(Follow(Link::OpenBattle));
    EXPECT_EQ(CurrentTab(), TabViewStatus::Battle);
    EXPECT_TRUE(IsOpen<UIMain_Main>());
    EXPECT_FALSE(Shown("UIMain_Shop"));
}

TEST_F(LinksTest, OfflineReward_IsComingSoonUntilItHasOpenedInThisRun) {
    EnterMenu();
    EXPECT_TRUE(Follow(Link::OpenOfflineReward));
    EXPECT_FALSE(IsOpen<UIMain_OfflineReward>());
    EXPECT_THAT(Texts(), Contains("Coming soon!"));

    // The same link turns from a toast into the view through this flag alone.
    Player().OfflineRewardOpened = true;
    EXPECT_TRUE(Follow(Link::OpenOfflineReward));
    EXPECT_TRUE(IsOpen<UIMain_OfflineReward>());
}

TEST_F(LinksTest, AValueThatNamesNoLink_IsRefusedInSilence) {
    EnterMenu();
    const std::size_t lines = LogLines().size();
    for (const int value : {9, -1, 1000}) {
        EXPECT_FALSE(Follow(static_cast<Link>(value))) << value;
    }
    EXPECT_EQ(LogLines().size(), lines);
    EXPECT_EQ(CurrentTab(), TabViewStatus::Battle);
    EXPECT_THAT(Texts(), Not(Contains("Coming soon!")));
}
