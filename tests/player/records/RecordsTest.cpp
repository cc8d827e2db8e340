/*
 * Changes the player's records directly and checks balances, listeners, events, log lines and the
 * clock-driven state of offers and offline time. The fixture subscribes to the four gain and
 * consume events and keeps them as short texts, which TakeEvents hands over after a Step.
 * Listeners on a record hear its new balance at once, whereas events carry the amount that was
 * asked for, so the two can differ. Time moves only through VirtualClock::Skip.
 */
#include "framework/events/EconomyEvents.h"
#include "support/PlayerTest.h"

using Engine::TimeSpan;
using Engine::Unowned;
using Engine::VirtualClock;
using namespace testing;

namespace {

class RecordsTest : public PlayerTest {
protected:
    RecordsTest() {
        Hear<GainCurrencyEventArgs>("gain");
        Hear<ConsumeCurrencyEventArgs>("consume");
        Hear<GainUnitCardEventArgs>("gain card");
        Hear<ConsumeUnitCardEventArgs>("consume card");
    }

    // Runs a Step before reading, so that events raised just before the call are included. The
    // list is emptied as it is returned, and a second call reports only what came later.
    std::vector<std::string> TakeEvents() {
        Step();
        return std::exchange(m_Events, {});
    }

private:
    template <class Args>
    void Hear(std::string_view name) {
        // The callback keeps a view of the name, so callers must pass text that outlives the
        // subscription, as the literals in the constructor do.
        GameCore::Event().Subscribe<Args>({this, [this, name](const Args& args) {
                                               // Multiplying by 1.0 brings float and integer
                                               // amounts to one type, so "{:g}" prints 2.0f and 2
                                               // alike as "2".
                                               m_Events.push_back(fmt::format("{} {:g}", name, 1.0 * args.Amount));
                                           }});
    }

    std::vector<std::string> m_Events;
};

} // namespace

TEST_F(RecordsTest, Wallet_TellsItsListenersLastFirstAndReportsWhatWasAskedFor) {
    CurrencyBagSave& bag = Player().CurrencyBag;
    CurrencySave& gem = *bag.GetCurrency(CurrencyType::Gem);
    gem.SetAmount(9.5f, false);
    // AmountInt rounds 9.5 to 10 for display, but HasEnough compares the exact balance and finds
    // 9.5 short of 10.
    EXPECT_EQ(gem.AmountInt(), 10);
    EXPECT_FALSE(bag.HasEnough(CurrencyType::Gem, 10.0f));

    std::vector<float> heard;
    // This listener removes itself while the listeners are being called. The one added before it
    // must still be reached in the same round, and this one must stay silent from then on.
    const Amounts::Listeners::Listener once = Unowned([&](float) {
        heard.push_back(-1.0f);
        gem.RemoveListener(once);
    });
    gem.AddListener(Unowned([&](float balance) { heard.push_back(balance); }));
    gem.AddListener(once);
    // Adding 0 tells the listeners but raises no event. Being called last first, they record -1
    // and then 9.5.
    bag.AddAmount(CurrencyType::Gem, 0.0f, true);
    // The false flag keeps the listeners silent, but the bag still raises its gain event. The
    // balance is now 11.5.
    bag.AddAmount(CurrencyType::Gem, 2.0f, false);
    // A copied record carries no listeners, so this Add is heard by nobody and leaves the original
    // at 11.5.
    CurrencySave(gem).Add(1.0f, true);
    // Changing the record itself, not through the bag, tells the listeners 10.5 and raises no
    // consume event.
    gem.Subtract(1.0f, true);
    // The balance stops at 0 although only 10.5 was there, while the event still reports the 50
    // asked for.
    bag.SubtractAmount(CurrencyType::Gem, 50.0f);
    EXPECT_THAT(heard, ElementsAre(-1.0f, 9.5f, 10.5f, 0.0f));
    EXPECT_THAT(TakeEvents(), ElementsAre("gain 2", "consume 50"));
}

TEST_F(RecordsTest, NegativeAmountsAndUnknownKeys_AreLoggedAndChangeNothing) {
    GameData& player = Player();
    const std::string before = player.ToJson();
    // NAN stands beside the negative amounts because it is not less than 0: a check for "amount <
    // 0" alone would let it through and spoil the balance for good. None is refused even for an
    // amount of 0, which any real currency would cover.
    const std::pair<std::function<void()>, std::string_view> cases[] = {
        {[&] { player.CurrencyBag.AddAmount(CurrencyType::Gold, -1.0f, true); }, "Added amount need to be greater"},
        {[&] { player.CurrencyBag.AddAmount(CurrencyType::Gold, NAN, true); }, "Added amount"},
        {[&] { player.CurrencyBag.SubtractAmount(CurrencyType::Gold, -1.0f); }, "Subtracted amount"},
        {[&] { player.CurrencyBag.AddAmount(CurrencyType::Silver, 1.0f, true); }, "no currency Silver"},
        {[&] { EXPECT_FALSE(player.CurrencyBag.HasEnough(CurrencyType::None, 0.0f)); }, "no currency None"},
        {[&] { player.Stamina.Add(-1, true); }, "Added amount"},
        {[&] { player.Stamina.Subtract(-1, true); }, "Subtracted amount"},
        {[&] { player.Asset.AddAmount("00", -3); }, "Added amount"},
        {[&] { player.Asset.SubtractAmount("99", 1); }, R"(no card "99")"},
        {[&] { OfferSave{.Id = 99}.CheckUnLock(); }, "no row for the offer 99"},
    };
    for (const auto& [change, error] : cases) {
        change();
        ExpectError(error);
    }
    EXPECT_EQ(player.ToJson(), before);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(RecordsTest, Sums_Saturate) {
    constexpr float largestFloat = std::numeric_limits<float>::max();
    constexpr int largestInt = std::numeric_limits<int>::max();
    CurrencySave gold(CurrencyType::Gold, largestFloat);
    // The plain sum would be infinity. AmountInt needs a limit of its own, since converting a
    // float beyond the int range is undefined.
    gold.Add(largestFloat, false);
    EXPECT_EQ(gold.Amount, largestFloat);
    EXPECT_EQ(gold.AmountInt(), largestInt);

    Player().Stamina.Add(largestInt, false);
    EXPECT_EQ(Player().Stamina.Amount, largestInt);

    // One below the maximum, so adding 5 would overflow a signed integer if the sum were not
    // checked first.
    CardSave card{.value = std::numeric_limits<std::int64_t>::max() - 1};
    card.Add(5);
    EXPECT_EQ(card.value, std::numeric_limits<std::int64_t>::max());
}

TEST_F(RecordsTest, Cards_UnlockOnceIntoTheFreeSlots) {
    AssetSave& cards = Player().Asset;
    // Moves the second card from slot 1 to slot 3, which leaves a gap in the middle: slots 1 and 2
    // are free.
    cards.troops.at(1).war = 3;
    EXPECT_THAT(cards.GetPositions(), ElementsAre(1, 2));
    // The 7 is there to be overwritten: unlocking sets the count to 1 and doesn't add to what was
    // stored.
    cards.SetAmount("20", 7);
    // Chapter 1 comes twice but is recorded once and gives its card once.
    for (const int chapterId : {1, 1, 2, 3}) {
        Player().Unlock.Compelete(chapterId);
    }
    EXPECT_THAT(Player().Unlock.lstComplete, ElementsAre(0, 1, 2, 3));
    // In order: id, value, isLock, level, war and isNew. The card took slot 1, the lowest free
    // one, and the next unlocked card took slot 2, so no position is left.
    EXPECT_THAT(cards.troops.at(2), FieldsAre("20", 1, false, 1, 1, true));
    EXPECT_EQ(cards.GetPosition(), CardSave::NoSlot);

    cards.AddAmount("20", 0);
    // Subtracting has no floor for cards: 1 - 3 gives -2, unlike a currency, which stops at 0.
    // Neither SetAmount nor adding 0 raised an event.
    cards.SubtractAmount("20", 3);
    EXPECT_EQ(cards.troops.at(2).value, -2);
    EXPECT_THAT(TakeEvents(), ElementsAre("gain card 1", "gain card 1", "consume card 3"));
}

TEST_F(RecordsTest, RandomCard_FallsBackOnlyWhereItMay) {
    const CardSave owned{.id = "00", .isLock = false};
    const CardSave locked{.id = "10"};
    // With isNew a locked card is drawn if there is one. Otherwise an owned card may be drawn only
    // if isNewNew0 is set, even when isNew is false: rows two and three differ in nothing else
    // that matters. isOldOld0 allows a locked card only when no card is owned at all.
    const struct {
        std::vector<CardSave> cards;
        bool isNew, isNewNew0, isOldOld0;
        std::optional<std::string> expected;
    } cases[] = {
        {{owned, locked}, true, false, false, "10"},
        {{owned, locked}, false, true, true, "00"},
        {{owned, locked}, false, false, true, {}},
        {{owned}, true, true, false, "00"},
        {{owned}, true, false, true, {}},
        {{locked}, false, false, true, "10"},
        {{locked}, false, true, false, {}},
        {{}, true, true, true, {}},
    };
    for (const auto& [cards, isNew, isNewNew0, isOldOld0, expected] : cases) {
        AssetSave collection;
        collection.troops = cards;
        EXPECT_EQ(collection.GetRandomId({}, isNew, isNewNew0, isOldOld0), expected);
    }
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Null: -1 / True")));

    // Each rarity must have at least one card in the tables, or value() throws here.
    for (const auto& [name, rarity] : Engine::EnumMembers<Rarity>) {
        const std::string id = Player().Asset.GetRandomId(rarity, true, true, true).value();
        EXPECT_EQ(Database::S()->Ally().GetData(id)->rarity, static_cast<int>(rarity));
    }
}

TEST_F(RecordsTest, LastUnlockedChapterAndCurrentGoal_FallBackToTheLastEntry) {
    ChapterBagSave& bag = Player().ChapterBag;
    // Chapters are cleared one by one in order, so at each turn the open chapter has only cleared
    // ones before it.
    for (ChapterSave& chapter : bag.Chapters) {
        chapter.Status = ChapterStatus::Open;
        EXPECT_EQ(bag.GetLastChapterUnlocked(), &chapter);
        chapter.Status = ChapterStatus::Cleared;
    }
    EXPECT_EQ(bag.GetLastChapterUnlocked(), &bag.Chapters.back());

    QuestSave quest{.Goals = {{}, {.Complete = true}}};
    EXPECT_EQ(quest.GetGoal(), &quest.Goals[0]);
    // With both goals complete there is no open one left to return, and the last goal stands in.
    // An explicit index gets no such fallback and throws.
    quest.Goals[0].Complete = true;
    EXPECT_EQ(quest.GetGoal(), &quest.Goals[1]);
    EXPECT_THAT([&] { quest.GetGoal(2); }, FailsWith("no goal 2"));
}

TEST_F(RecordsTest, Offer_RunsOnceFromTheClearingOfItsChapter) {
    OffersSave& shop = Player().Offers;
    shop.LoadDefault();
    // Some offers are unlocked by default. Locking all of them makes the clearing of the chapter
    // the only thing that can start one.
    for (OfferSave& offer : shop.offers) {
        offer.UnLock = false;
    }
    const OfferData& row = Database::S()->Offer().dic[0];
    shop.CheckUnlockInChapter();
    EXPECT_THAT(shop.GetAllRunTime(), IsEmpty());
    // The new players' offer stays locked in silence.
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("stays locked"))));

    Player().ChapterBag.GetChapter(row.Chapter)->Status = ChapterStatus::Cleared;
    shop.CheckUnlockInChapter();
    EXPECT_EQ(shop.FindId(), 0);

    VirtualClock::Skip(TimeSpan::FromSeconds(row.Time - 1.0));
    // Checking a running offer again must not restart its time. If it did, the offer would still
    // be running after the last skip below.
    shop.GetOffer(0)->CheckUnLock();
    // A sold-out offer is no longer found by FindId, but it stays in the list of running offers
    // until its time is over.
    shop.GetOffer(0)->Buy = row.Limit;
    EXPECT_EQ(shop.FindId(), std::nullopt);
    EXPECT_THAT(shop.GetAllRunTime(), ElementsAre(shop.GetOffer(0)));
    VirtualClock::Skip(TimeSpan::FromSeconds(1.0));
    EXPECT_THAT(shop.GetAllRunTime(), IsEmpty());
}

TEST_F(RecordsTest, OfflineHoursAndGameDays_CountOnlyWhenWhole) {
    EXPECT_TRUE(Player().Setting.IsOpenNewDay());
    Player().Setting.SetTimeOpenGame();
    VirtualClock::Skip(TimeSpan::FromMinutes(59));
    EXPECT_FALSE(Player().OfflineReward.HasClaimableReward());
    // The clock stands at 23 hours 59 minutes. Offline hours drop the started hour and give 23,
    // and the game day isn't over until the full 24 hours have passed since SetTimeOpenGame.
    VirtualClock::Skip(TimeSpan::FromHours(23));
    EXPECT_EQ(Player().OfflineReward.GetTotalOffline(), 23);
    EXPECT_FALSE(Player().Setting.IsOpenNewDay());
    VirtualClock::Skip(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(Player().Setting.IsOpenNewDay());
}
