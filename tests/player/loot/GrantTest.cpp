/*
 * Turns reward descriptions and battle reward rules into loot and checks what they leave in the
 * player's records. Grant and GetRewards both return the loot and pay it out, so a test can
 * compare the returned names with balances and card counts. The expected sums build on the
 * starting records of 100 Gold and 50 Gem. Event counts are read after a Step, not straight after
 * the grant.
 */
#include "framework/events/EconomyEvents.h"
#include "framework/text/StringExtension.h"
#include "player/LootTest.h"
#include "player/loot/LootProcessors.h"
#include "player/loot/MixLoot.h"

#include <climits>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GrantTest : public LootTest {
protected:
    static LootList Grant(std::initializer_list<std::string_view> texts) {
        std::vector<LootParams> descriptions;
        std::ranges::transform(texts, std::back_inserter(descriptions), StringExtension::ParseLootParams);
        return GameCore::Loot().Grant(descriptions);
    }

    static CardSave& Card(std::string_view id) { return *Player().Asset.GetTroop(id); }
};

TEST_F(GrantTest, Descriptions_BecomeLootThatReachesTheRecords) {
    Player().Stamina.SetAmount(10, false);
    // The fourth field sets the rarity of a card and is ignored for a currency: "Epic" turns up in
    // the name, "surplus" nowhere.
    const LootList loots = Grant({"Currency;Gold;25;surplus", "UnitCard;00;2", "UnitCard;10;1;Epic", "Stamina;4"});
    EXPECT_THAT(Names(loots), ElementsAre("Gold 25", "00 Normal 2", "10 Epic 1", "Stamina 4"));

    // Grant has paid already, so this pays a second time: Gold 100 + 25 + 25 = 150, card 00 1 + 2
    // + 2 = 5, Stamina 10 + 4 + 4 = 18.
    GameCore::Loot().Handler().HandleLoot(loots);
    EXPECT_EQ(Balance(CurrencyType::Gold), 150);
    EXPECT_EQ(Card("00").value, 5);
    EXPECT_EQ(Player().Stamina.Amount, 18);
}

TEST_F(GrantTest, BadRewards_AreLoggedAndChangeNothing) {
    // Comparing the whole document catches a change in any saved record, not just in the one a bad
    // reward names.
    const std::string before = Player().ToJson();
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Currency;gold;5", R"("Currency;gold;5" gives nothing: "gold" is no CurrencyType)"},
        {"Currency;Gold", "too few parameters"},
        {"Stamina;many", R"("many" is no amount)"},
        {"UnitCard;20;1;Shiny", "is no Rarity"},
        {"UnitCard;99;1", "99"},
        {"UnitCard;20;-1", "Added amount need to be greater than 0"},
        {"Currency;Silver;5", "Silver"},
    };
    for (const auto& [text, error] : cases) {
        Grant({text});
        ExpectError(error);
    }
    // "None;1" still yields an entry to take from the list, but the handler answers false for it.
    EXPECT_FALSE(GameCore::Loot().Handler().HandleLoot(*Grant({"None;1"}).front()));
    EXPECT_EQ(Player().ToJson(), before);
}

TEST_F(GrantTest, LockedCard_IsUnlockedByItsFirstCopyIntoTheFirstFreeSlot) {
    std::vector<int> gains;
    GameCore::Event().Subscribe<GainUnitCardEventArgs>(
        {this, [&](const GainUnitCardEventArgs& gain) { gains.push_back(gain.Amount); }});
    // Zero copies leave card 60 locked and raise no event. The three copies of card 30 are told as
    // 1 for the unlock and 2 for the rest, which makes four events from three paying rewards.
    Grant({"UnitCard;60;0", "UnitCard;30;3", "UnitCard;20;1", "UnitCard;40;1"});
    Step();

    EXPECT_THAT(gains, ElementsAre(1, 2, 1, 1));
    EXPECT_TRUE(Card("60").isLock);
    EXPECT_EQ(Card("30").value, 3);
    // Slots 0 and 1 are taken from the start, so 30 and 20 fill 2 and 3, and 40 is unlocked
    // without a slot.
    EXPECT_THAT((std::array{Card("30").war, Card("20").war, Card("40").war}), ElementsAre(2, 3, CardSave::NoSlot));
}

TEST_F(GrantTest, Stamina_IsGrantedWholeBelowTheCapacityAndNotAtAllFromThere) {
    // With a capacity of 30, 29 takes the full 5 and ends above it at 34, while 30 takes nothing.
    // HandleLoot returns true both times, so its result doesn't tell whether anything was added.
    for (const auto [before, after] : {std::pair{29, 34}, {30, 30}}) {
        Player().Stamina.SetAmount(before, false);
        EXPECT_TRUE(GameCore::Loot().Handler().HandleLoot(StaminaLoot(5)));
        EXPECT_EQ(Player().Stamina.Amount, after);
    }
}

TEST_F(GrantTest, SecondProcessorOfAType_IsRefused) {
    LootHandler& handler = GameCore::Loot().Handler();
    const auto* first = handler.GetLootProcessor<StaminaLootProcessor>();
    handler.AddLootProcessor(std::make_unique<StaminaLootProcessor>());
    ExpectError("Duplicated loot processor Stamina");
    EXPECT_EQ(handler.GetLootProcessor<StaminaLootProcessor>(), first);
}

TEST_F(GrantTest, RewardBetweenTwoScenes_IsStillGranted) {
    WriteContent("scenes/Empty.json", "{}");
    Engine::Scenes::Get().Load("Empty");
    Step();
    Grant({"Currency;Gem;5"});
    EXPECT_EQ(Balance(CurrencyType::Gem), 55);
}

TEST_F(GrantTest, Merge_FoldsEachKindFromTheEndAndRunsOnUntilCleared) {
    MixLoot mix;
    LootList loots{Gems(1),
                   Gold(10),
                   Gems(4),
                   Gold(20),
                   Stamina(3),
                   Cards("20", 1, Rarity::Rare),
                   Stamina(2),
                   Cards("20", 2, Rarity::Epic),
                   NullLoot::Instance()};
    // Currencies come first, then Stamina, then cards. Reading from the end meets Gold 20 before
    // Gem 4, so Gold leads, and card 20 keeps the Epic of its last entry.
    EXPECT_THAT(Names(mix.MergeSameLootIntoOne(loots)), ElementsAre("Gold 30", "Gem 5", "Stamina 5", "20 Epic 3"));
    // Merging takes currencies, cards and the null loot out of the list it is given, but leaves
    // the Stamina entries in.
    EXPECT_THAT(Names(loots), ElementsAre("Stamina 3", "Stamina 2"));

    loots = {Gold(INT_MAX)};
    // The 30 Gold of the first merge are still in the mix, so this sum would overflow without the
    // limit at INT_MAX.
    EXPECT_EQ(mix.MergeSameLootIntoOne(loots).front()->Amount(), INT_MAX);
    mix.Clear();
    EXPECT_THAT(mix.MergeSameLootIntoOne(loots), IsEmpty());
}

TEST_F(GrantTest, BattleRewards_PayForWholeStepsAndGiveOnlyOwnedCards) {
    Card("30").NewUnlock(2);
    // Seven waves hold two whole steps of 3, hence 2 * 10 Gold, and no step of 8, hence no Gem.
    // Only the third card rule pays: four copies go to 30, the one Epic card owned, on top of its
    // first copy.
    const RewardEGData rules{.Currency = {"3,Gold,10,10", "8,Gem,5,5"}, .UnitCard = {"2,0", "1,100", "4,100"}};
    EXPECT_THAT(Names(rules.GetRewards(7)), ElementsAre("Gold 20", "30 Epic 4"));
    EXPECT_EQ(Balance(CurrencyType::Gold), 120);
    EXPECT_EQ(Card("30").value, 5);
}

TEST_F(GrantTest, BattleRewards_DrawFromTheMinimumToTheMaximumAndSaturate) {
    std::set<int> amounts;
    // Both ends of the range must turn up. With even odds, 50 draws miss one of the three amounts
    // about once in 200 million runs.
    for (int battle = 0; battle < 50; ++battle) {
        amounts.insert(RewardEGData{.Currency = {"1,Gold,1,3"}}.GetRewards(1).front()->Amount());
    }
    EXPECT_THAT(amounts, ElementsAre(1, 2, 3));
    // Nine steps of at least 2000000000 are far beyond an int, so the product must be limited and
    // not wrap.
    EXPECT_EQ(RewardEGData{.Currency = {"1,Gold,2000000000,2147483647"}}.GetRewards(9).front()->Amount(), INT_MAX);
}

TEST_F(GrantTest, MalformedBattleRule_IsLoggedAndTheOthersStillPay) {
    const RewardEGData rules{
        .ChapterID = 4, .Currency = {"0,Gold,1,2", "1,Gold,5", "1,Gem,2,2"}, .UnitCard = {"x,100"}};
    // The one sound rule pays 3 * 2 Gem. A step of 0 has to be refused before the waves are
    // divided by it.
    EXPECT_THAT(Names(rules.GetRewards(3)), ElementsAre("Gem 6"));
    ExpectError(R"(the reward rule "0,Gold,1,2" of chapter 4 gives nothing: "0" is no number from 1 up)");
    ExpectError("too few fields");
    ExpectError(R"("x" is no number)");
    EXPECT_EQ(Balance(CurrencyType::Gold), 100);
}

} // namespace
