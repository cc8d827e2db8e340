/*
 * Opens the reward popup with different parameters and reads back what its slots show, when a tap
 * closes it and whether its layout fits the screen. The popup only displays: paying is up to
 * RewardMgr, which also gathers the loot of a frame and opens one popup for it on the next Step.
 * Most tests call Show, let time pass with Wait or Step, and then inspect the view through the
 * static helpers. Those helpers need a Show before them, because they dereference the view.
 */
#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "player/LootTest.h"
#include "player/rewards/RewardItemSlotHandler.h"
#include "player/rewards/RewardMgr.h"
#include "player/rewards/UIReward_Receive.h"
#include "support/Pictures.h"

using Engine::Image;
using Engine::Object;
using testing::ElementsAre;

namespace {

class RewardPopupTest : public LootTest {
protected:
    static void Show(Core::ViewParameters parameters) {
        GameCore::UI().ForceShow<UIReward_Receive>(nullptr, std::move(parameters));
    }

    static bool IsOpen() { return GameCore::UI().GetActiveView<UIReward_Receive>() != nullptr; }
    static Object& View() { return GameCore::UI().GetView<UIReward_Receive>()->GetObject(); }
    static std::vector<UIItemSlot*> Slots() { return View().GetComponentsInChildren<UIItemSlot>(); }

    /// "<frame> <icon> <text>".
    static std::string LookOf(const UIItemSlot* slot) {
        const Object& root = slot->GetObject();
        return fmt::format("{} {} {}", root.RequireComponent<Image>().Sprite()->name,
                           root.Find("Icon")->RequireComponent<Image>().Sprite()->name,
                           root.Find("Amount")->RequireComponent<Engine::Text>().GetText());
    }

    static std::vector<std::string> Looks() {
        std::vector<std::string> looks;
        std::ranges::transform(Slots(), std::back_inserter(looks), LookOf);
        return looks;
    }

    // Press and release each get a Step of their own, so the input is seen as two separate
    // changes. The point is the middle of a 540 by 960 window.
    void Tap() {
        Step();
        Engine::Pointer::Get().Down({270, 480});
        Step();
        Engine::Pointer::Get().Up({270, 480});
        Step();
    }

    /// Every kind of reward that there is, in the reverse of the order in which it is shown.
    static LootList Everything() {
        return {Cards("60", 1, Rarity::Legendary),
                Cards("50", 2, Rarity::Epic),
                Cards("30", 3, Rarity::Epic),
                Cards("40", 5, Rarity::Rare),
                Cards("20", 8, Rarity::Rare),
                Cards("10", 12),
                Cards("00", 15),
                Stamina(10),
                MakeLoot<CurrencyLoot>(CurrencyType::GoldenKey, 1),
                MakeLoot<CurrencyLoot>(CurrencyType::SilverKey, 2),
                Gems(80),
                Gold(12500)};
    }

    // Checks that no text is cut off, empty in size or partly off the screen, and that the board
    // leaves the hint uncovered. The failing text is printed, since the caller runs through many
    // combinations.
    static void ExpectAllToFit() {
        const Engine::Rect screen = Engine::Widget::Of(View()).WorldRect();
        for (Engine::Text* text : View().GetComponentsInChildren<Engine::Text>()) {
            const Engine::Rect place = text->GetWidget().WorldRect();
            EXPECT_FALSE(text->Overflows() || place.IsEmpty()) << text->GetText();
            EXPECT_TRUE(screen.Contains(place.min) && screen.Contains(place.max)) << text->GetText();
        }
        const auto rectOf = [](const char* path) { return Engine::Widget::Of(*View().Find(path)).WorldRect(); };
        EXPECT_TRUE(rectOf("Board").Intersection(rectOf("Hint")).IsEmpty());
    }
};

TEST_F(RewardPopupTest, List_IsShownMergedAndTheNextShowStartsAfresh) {
    Show({LootList{Cards("20", 1, Rarity::Rare), Gold(10), Stamina(3), NullLoot::Instance(), Gold(5)}});
    // The order is that of a merged list: the two Gold entries become 15, the null loot gets no
    // slot, and the card comes last although it was passed first.
    EXPECT_THAT(Looks(), ElementsAre("Gold Gold 15", "Stamina icon_stamina 3", "Rare Ally20 x1"));
    // Still the starting 100: showing loot pays nothing.
    EXPECT_EQ(Balance(CurrencyType::Gold), 100);

    // The popup is still open here. A merge that kept its earlier sums would show Gold 16.
    Show({LootList{Gold(1)}});
    EXPECT_THAT(Looks(), ElementsAre("Gold Gold 1"));
    // A single loot is accepted in place of a list. A parameter of another type, as in the next
    // call, gives a popup without slots.
    Show({Gems(2)});
    EXPECT_THAT(Looks(), ElementsAre("Gem Gem 2"));
    Show({"no loot"});
    Wait(1.0f);
    EXPECT_EQ(View().Find("Board/Slots")->ChildCount(), 0);
}

TEST_F(RewardPopupTest, WithAFlag_TapsAreIgnoredForTwoSeconds) {
    // The presence of the second parameter starts the delay, whatever its value. The value itself
    // only decides whether the backdrop is shown.
    for (const bool hasBackdrop : {false, true}) {
        Show({LootList{Gold(1)}, hasBackdrop});
        EXPECT_EQ(View().Find("Background")->IsActive(), hasBackdrop);
        // The first tap comes just before the two seconds are up, while the hint is still hidden.
        // The remaining 0.2 seconds carry the second tap past the limit.
        Wait(1.8f);
        Tap();
        EXPECT_TRUE(IsOpen());
        EXPECT_FALSE(View().Find("Hint")->IsActive());
        Wait(0.2f);
        Tap();
        EXPECT_FALSE(IsOpen());
    }
    Show({LootList{Gold(1)}});
    EXPECT_FALSE(View().Find("Background")->IsActive());
    Tap();
    EXPECT_FALSE(IsOpen());
}

TEST_F(RewardPopupTest, Slots_PopInOneAfterAnotherInRealTime) {
    // Stopping game time proves that the animation runs on real time: after 0.7 seconds the first
    // of the twelve slots has its full size and the last hasn't begun to grow.
    Engine::Time::SetScale(0.0f);
    Show({Everything()});
    Wait(0.7f);
    EXPECT_EQ(Slots().front()->GetObject().LocalScale().x, 1.0f);
    EXPECT_EQ(Slots().back()->GetObject().LocalScale().x, 0.0f);
    TakePicture();
}

TEST_F(RewardPopupTest, AnyNumberOfRewards_FitsEveryScreenInEveryLanguage) {
    const Engine::Int2 windows[] = {{540, 960}, {540, 1200}, {720, 960}};
    const std::span languages = Engine::Localization::Get().Languages();
    LootList loots;
    // The popup is filled again with one more reward each time, from 1 to 12. Window, language and
    // backdrop are picked from the count, so they change at different rates: three rewards give
    // windows[0] and no backdrop, four give windows[1] and a backdrop.
    for (const LootPtr& loot : Everything()) {
        loots.push_back(loot);
        Engine::Screen::Get().SetWindowSize(windows[loots.size() % std::size(windows)]);
        Engine::Localization::Get().SetLanguage(languages[loots.size() % languages.size()].name);
        Show({loots, loots.size() % 2 == 0});
        Wait(2.7f);
        EXPECT_EQ(Slots().size(), loots.size());
        ExpectAllToFit();
    }
}

/// The picture in the documentation.
TEST_F(RewardPopupTest, Backdrop_CoversTheScreen) {
    Show({LootList{Cards("60", 1, Rarity::Legendary), Cards("50", 2, Rarity::Epic), Cards("40", 5, Rarity::Rare),
                   Cards("10", 12), Gems(80), Gold(1250)},
          true});
    Wait(2.7f);
    EXPECT_THAT(TakePicture().At({0, 0}), LooksLike("#231552"));
}

TEST_F(RewardPopupTest, RewardsOfOneFrame_ShareOnePopup) {
    RewardMgr& rewards = GameCore::Reward();
    // Three ways in: ReceiveLoot pays without showing, QueueLoot shows without paying, and
    // ReceiveAndShowLoot does both. So the popup shows 5 + 6 + 20 = 31 Gold and no Gem, while the
    // balances rise by 20 Gold and 1 Gem.
    rewards.ReceiveLoot(Gems(1));
    rewards.QueueLoot(LootList{Gold(5), Gold(6)});
    rewards.ReceiveAndShowLoot(LootParams(LootType::Currency, {"Gold", "20"}));
    EXPECT_FALSE(IsOpen());
    Step();
    EXPECT_THAT(Looks(), ElementsAre("Gold Gold 31"));
    EXPECT_EQ(Balance(CurrencyType::Gold), 120);
    EXPECT_EQ(Balance(CurrencyType::Gem), 51);

    Tap();
    // The queue was emptied when the first popup opened, so the 31 Gold don't return here.
    rewards.QueueLoot(Gems(4));
    Step();
    EXPECT_THAT(Looks(), ElementsAre("Gem Gem 4"));
}

TEST_F(RewardPopupTest, Slot_GreysOutAndForgetsItsClickWhenRefilled) {
    auto& slot =
        Make(R"({"extends": "Loot/Slot", "Button": {}, "UIItemSlot": {"button": "."}})").RequireComponent<UIItemSlot>();
    const RewardItemSlotHandler& handler = BaseScene::S()->ItemSlotHandler();
    const Engine::Calls<>& click = slot.RequireComponent<Engine::Button>().OnClick();
    int clicks = 0;
    slot.SetOnClickAction({this, [&] { ++clicks; }});
    click();
    // Filling a slot drops its click action, so a reused slot can't run the action of its former
    // content. The second click therefore counts for nothing.
    handler.SetupItemFromLoot(slot, LootParams(LootType::Currency, {"Gem", "9"}));
    click();
    EXPECT_EQ(clicks, 1);

    // A null loot is logged and the slot keeps its look, here the 9 Gem of the call before.
    handler.SetupItemFromLoot(slot, LootPtr());
    ExpectError("Missing item or loot");
    EXPECT_EQ(LookOf(&slot), "Gem Gem 9");

    slot.Gray(true);
    EXPECT_THAT(slot.GetObject().GetComponentsInChildren<Image>(),
                testing::Each(testing::Property(&Image::IsGrey, true)));
}

} // namespace
