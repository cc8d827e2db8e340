/*
 * Drives the card page of the menu: its deck of four slots, the grid of the remaining cards and
 * the panel with a card's details. Tests write card saves directly, then reach the tab through
 * another one so that the page reads them anew. Cards are tapped by id, and the results are read
 * from the order of the lists, the texts, the reachable controls and the saves. Selecting,
 * swapping and upgrading take time, so waits separate a tap from its outcome.
 */
#include "engine/animation/animator/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/events/EconomyEvents.h"
#include "ui/ScreenTest.h"
#include "ui/menu/UIMain_TabView.h"
#include "ui/menu/cards/BattleCard.h"
#include "ui/menu/cards/UIMain_Manage.h"

using namespace testing;

namespace {

/// The cards "00" and "10" are in the deck and the rest is locked, until a test says otherwise. "20" and "40" are
/// rare, "30" and "50" epic, and "60" is legendary.
class CardsTest : public ScreenTest {
protected:
    // Tutorials, offers and the first daily reward are marked as dealt with before the scene
    // loads, so the menu finds them settled when it opens.
    CardsTest() {
        Player().Tutorial.lstComplete = {1, 2};
        for (OfferSave& offer : Player().Offers.offers) {
            offer.FirstShow = true;
        }
        Player().DailyReward.GetDay(0)->SetTaken(true);
        Engine::Scenes::Get().Load("Main");
        Wait(0.5f);
    }

    static CardSave& Card(std::string_view id) { return *Player().Asset.GetTroop(id); }
    static void Own(const std::string& id, int slot = CardSave::NoSlot) {
        // Replaces the whole save, so a level, a new mark or fragments have to be set after this
        // call.
        Card(id) = {.id = id, .isLock = false, .war = slot};
    }
    static float& Gold() { return Player().CurrencyBag.GetCurrency(CurrencyType::Gold)->Amount; }

    /// Comes to the tab from another one.
    void Open() {
        // Battle comes first so that Manage is a real change of tab even when it is open already.
        for (const TabViewStatus tab : {TabViewStatus::Battle, TabViewStatus::Manage}) {
            GameCore::UI().GetActiveView<UIMain_TabView>()->ChangeStatus(tab);
        }
        Wait(0.4f);
    }

    void OpenWithFullDeck() {
        // The slots 0 to 3 then hold 00, 10, 20 and 30. 40 and 60 are owned and spare, and 50
        // stays locked.
        Own("20", 2);
        Own("30", 3);
        Own("40");
        Own("60");
        Open();
    }

    static Engine::Object& View() { return GameCore::UI().GetActiveView<UIMain_Manage>()->GetObject(); }
    static std::vector<CollectCard*> CardsIn(std::string_view path) {
        return View().Find(path)->GetComponentsInChildren<CollectCard>();
    }
    static std::vector<CollectCard*> GridCards() { return CardsIn("Content/Collection"); }

    static Names Ids(const std::vector<CollectCard*>& cards) {
        Names ids;
        for (const CollectCard* card : cards) {
            ids.push_back(card->Troop().id);
        }
        return ids;
    }
    static Names Grid() { return Ids(GridCards()); }
    static Names Deck() { return Ids(CardsIn("Content/Deck")); }

    static Engine::Object& InGrid(const std::string& id) {
        const Names ids = Grid();
        // For an id that is not in the grid the index is the size of the list, and at() throws.
        return GridCards().at(std::ranges::find(ids, id) - ids.begin())->GetObject();
    }

    void TapAndSettle(std::string_view control) {
        Tap(control);
        Wait(0.4f);
    }

    // The card gets a name of its own for the tap, so that no other grid card can answer to it. It
    // is looked up by id again afterwards, as the grid may have been rebuilt, and must still be in
    // the grid then.
    void TapCard(const std::string& id) {
        InGrid(id).SetName("Tapped");
        TapAndSettle("Tapped");
        InGrid(id).SetName("GridCard");
    }

    static int VibratingSlots() {
        return std::ranges::count_if(View().GetComponentsInChildren<BattleCard>(), [](const BattleCard* slot) {
            return slot->RequireComponent<Engine::Animator>().GetBool("Vibrate");
        });
    }

    static bool Shows(const Engine::Object& object, std::string_view sprite) {
        return object.RequireComponent<Engine::Image>().Sprite() == Engine::Sprite::Find(sprite);
    }
};

TEST_F(CardsTest, Grid_ListsOwnedThenNewThenHighThenRareCards) {
    for (const std::string id : {"10", "20", "30", "40", "50"}) {
        Own(id);
    }
    Card("10").isNew = true;
    Card("40").level = 2;
    Open();

    EXPECT_THAT(Deck(), ElementsAre("00"));
    // 10 is new and leads, 40 has the higher level, 30 and 50 are epic, 20 is rare. 60 is
    // legendary but locked and so comes last. It is also the one card missing from the 6 of 7.
    EXPECT_THAT(Grid(), ElementsAre("10", "40", "30", "50", "20", "60"));
    EXPECT_THAT(Texts(), Contains("6/7"));
}

TEST_F(CardsTest, LockedCard_IsAShadowThatOnlyAnswersWithAToast) {
    Card("60").isNew = true;
    Open();
    EXPECT_TRUE(Shows(InGrid("60"), "Textures/Card/Card_Lock"));
    EXPECT_TRUE(Shows(*InGrid("60").Find("Portrait"), "Textures/Troop/Ally60_Shadow"));
    EXPECT_FALSE(InGrid("60").Find("Progress")->IsActive() || InGrid("60").Find("New")->IsActive());

    TapCard("60");
    EXPECT_THAT(Texts(), Contains(Engine::Translate("General/Cards have not been collected")));
    EXPECT_THAT(Controls(), Not(Contains("Upgrade")));
}

TEST_F(CardsTest, Use_TakesTheFirstEmptySlot) {
    // Owned without a slot, 00 leaves slot 0 empty while 10 stays in slot 1. Tapping the empty
    // slot changes nothing, and 60 then goes into it.
    Own("00");
    Own("60");
    Open();
    Tap("Slot0");
    EXPECT_THAT(Deck(), ElementsAre("10"));

    TapCard("60");
    TapAndSettle("Use");
    EXPECT_EQ(Card("60").war, 0);
    EXPECT_THAT(Deck(), ElementsAre("60", "10"));
    EXPECT_THAT(Grid(), Not(Contains("60")));

    TapAndSettle("Slot0");
    EXPECT_THAT(Controls(), AllOf(Contains("Upgrade"), Not(Contains("Use"))));
}

TEST_F(CardsTest, UseWithAFullDeck_SwapsWithTheTappedSlot_AndTheGridStaysSorted) {
    OpenWithFullDeck();
    TapCard("40");
    TapAndSettle("Use");
    EXPECT_THAT(Controls(), UnorderedElementsAre("Slot0", "Slot1", "Slot2", "Slot3", "Cancel"));
    EXPECT_EQ(VibratingSlots(), 4);

    TapAndSettle("Slot3");
    EXPECT_EQ(Card("30").war, CardSave::NoSlot);
    EXPECT_EQ(VibratingSlots(), 0);
    // The first round reads the lists as the swap left them, the second after the page was opened
    // again. 30 goes back between 60 and the locked 50.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_THAT(Deck(), ElementsAre("00", "10", "20", "40"));
        EXPECT_THAT(Grid(), ElementsAre("60", "30", "50"));
        Open();
    }
}

TEST_F(CardsTest, CancellingAtOnce_KeepsTheDeck_AndNoSlotShakesLater) {
    OpenWithFullDeck();
    auto& manage = View().RequireComponent<UIMain_Manage>();
    // Called directly to skip the panel, and cancelled one step later, while the selection is just
    // starting. The wait gives a late shake time to show.
    manage.Use("40");
    Step();
    Tap("Cancel");
    Wait(0.5f);

    EXPECT_EQ(VibratingSlots(), 0);
    EXPECT_THAT(Deck(), ElementsAre("00", "10", "20", "30"));
    EXPECT_THAT(Grid(), ElementsAre("60", "40", "50"));
}

TEST_F(CardsTest, ShowingTheTabAgain_ClosesThePanelAndEndsTheSelection) {
    OpenWithFullDeck();
    const Names browsing = Controls();
    TapCard("40");
    Open();
    EXPECT_EQ(Controls(), browsing);

    TapCard("40");
    TapAndSettle("Use");
    Open();
    EXPECT_EQ(Controls(), browsing);
    EXPECT_EQ(VibratingSlots(), 0);
    // Outside a selection a tap on a slot opens the card's panel instead of swapping.
    TapAndSettle("Slot1");
    EXPECT_THAT(Controls(), AllOf(Contains("Upgrade"), Not(Contains("Slot0"))));
}

TEST_F(CardsTest, NewMark_GoesForGoodOnceTheCardWasSeenInItsSlot) {
    Card("00").isNew = false;
    Card("10").isNew = true;
    OpenWithFullDeck();
    EXPECT_THAT(Texts(), Contains("New!"));
    TapAndSettle("Slot1");
    Tap("Close");
    EXPECT_FALSE(Card("10").isNew);

    TapCard("40");
    TapAndSettle("Use");
    // Swaps 40 in for 10, which returns to the grid without its mark.
    TapAndSettle("Slot1");
    EXPECT_THAT(Texts(), AllOf(Contains("Archer"), Not(Contains("New!"))));
}

TEST_F(CardsTest, Upgrade_PaysOnceCountsUpAndShowsTheNextLevel) {
    const auto& gold = Heard<ConsumeCurrencyEventArgs>();
    const auto& fragments = Heard<ConsumeUnitCardEventArgs>();
    const auto& upgrades = Heard<UpgradeUnitSuccessEventArgs>();
    Card("00").value = 2;
    // 49.5 is enough for a price of 50 and ends at 0 rather than below it, while the event still
    // reports 50.
    Gold() = 49.5f;
    Open();
    TapAndSettle("Slot0");
    EXPECT_THAT(Texts(), IsSupersetOf({"<color=#37fd17>Normal</color>", "9<color=#02FFC6>+0.9</color>",
                                       "55<color=#02FFC6>+5.5</color>", "0.95", "5.5", "50", "2 / 2"}));

    Tap("Upgrade");
    EXPECT_EQ(Gold(), 0.0f);
    EXPECT_THAT(gold, ElementsAre(Field(&ConsumeCurrencyEventArgs::Amount, 50.0f)));
    EXPECT_THAT(fragments, ElementsAre(Field(&ConsumeUnitCardEventArgs::Amount, 2)));
    EXPECT_THAT(upgrades, ElementsAre(AllOf(Field(&UpgradeUnitSuccessEventArgs::Id, "00"),
                                            Field(&UpgradeUnitSuccessEventArgs::Level, 2))));
    // The count runs from 9 to 9.9 and has a tenth of the way behind it, 0.09, right after the
    // tap.
    EXPECT_THAT(Texts(), Contains("9.09<color=#02FFC6>+0.9</color>"));

    Wait(0.92f);
    EXPECT_THAT(Controls(), Each(Not(AnyOf("Upgrade", "Use", "Close", "Mask"))));
    EXPECT_THAT(Texts(), IsSupersetOf({"9.9<color=#02FFC6>+0.9</color>", "0 / 2"}));

    Wait(0.5f);
    EXPECT_THAT(Controls(), AllOf(IsSupersetOf({"Upgrade", "Close", "Mask"}), Not(Contains("Use"))));
    // On the panel and in the slot.
    EXPECT_THAT(Texts(), AllOf(Contains("Lv.2").Times(2), Contains("0 / 3").Times(2), Contains("100")));
}

TEST_F(CardsTest, LeavingTheTabDuringAnUpgrade_LeavesThePanelUsable) {
    Card("00").value = 2;
    Gold() = 50.0f;
    Open();
    TapAndSettle("Slot0");
    Tap("Upgrade");
    // The level is raised without waiting for the count to end, so leaving now does not undo it.
    // The next panel must have its buttons back.
    Open();

    TapAndSettle("Slot1");
    EXPECT_THAT(Controls(), IsSupersetOf({"Upgrade", "Close", "Mask"}));
    EXPECT_EQ(Card("00").level, 2);
}

TEST_F(CardsTest, RefusedUpgrade_SaysWhyAndCostsNothing) {
    struct Case {
        // One fragment short, one gold short, then levels at the top, above it and below 1, where
        // plenty of resources does not help.
        int level;
        int fragments;
        float gold;
        std::string toast;
    };
    const Case cases[] = {
        {1, 1, 50, "Not enough resources"}, {1, 2, 49, "Not enough resources"}, {10, 999, 9999, "Coming soon!"},
        {11, 999, 9999, "Coming soon!"},    {0, 999, 9999, "Coming soon!"},     {-7, 999, 9999, "Coming soon!"},
    };
    for (const auto& [level, fragments, gold, toast] : cases) {
        SCOPED_TRACE(level);
        Card("00").level = level;
        Card("00").value = fragments;
        Gold() = gold;
        Open();
        TapAndSettle("Slot0");
        Tap("Upgrade");

        EXPECT_THAT(Texts(), Contains(toast));
        EXPECT_EQ(std::tuple(Card("00").level, Card("00").value, Gold()), std::tuple(level, fragments, gold));
        // Lets the toast go, since the next case may expect the same words.
        Wait(2.0f);
    }
}

TEST_F(CardsTest, LargeValues_LoseTheirDecimals) {
    Own("60", 2);
    // Level 2 adds a tenth to 26 and 190, which gives 28.6 and 209. The next level adds the same
    // tenth again, 2.6 and 19.
    Card("60").level = 2;
    Open();
    TapAndSettle("Slot2");

    EXPECT_THAT(Texts(), IsSupersetOf({"28.6<color=#02FFC6>+2.6</color>", "209<color=#02FFC6>+19</color>"}));
}

TEST_F(CardsTest, CardWithAnImpossibleOrTakenSlot_TakesNone) {
    // -5 and 4 lie outside the slots 0 to 3, and slot 1 belongs to 10.
    Own("20", -5);
    Own("30", 4);
    Own("40", 1);
    Card("10").level = 2;
    Open();

    EXPECT_THAT(Deck(), ElementsAre("00", "10"));
    EXPECT_THAT(Grid(), ElementsAre("60", "50"));
}

TEST_F(CardsTest, EveryText_FitsInEveryLanguage) {
    for (const std::string id : {"20", "30", "40", "50", "60"}) {
        Own(id);
    }
    for (const Engine::Language& language : Engine::Localization::Get().Languages()) {
        Engine::Localization::Get().SetLanguage(language.name);
        // Set again for each language, because looking at the card's details can take the mark
        // away.
        Card("60").isNew = true;
        Open();
        for (const CardSave& card : Player().Asset.troops) {
            View().RequireComponent<UIMain_Manage>().Detail(card.id);
            Wait(0.2f);
            Texts();
        }
    }
}

} // namespace
