/*
 * Opens chests, first on their own and then from their shop sections. The fixture loads a small
 * scene and gives tests control of the silver drop table, so they know what a chest holds. Drops
 * are granted to the saves when the chest opens, and the taps that follow reveal them. The shop
 * tests place one section, open its chest by free turn, key, gems or advertisement, and dismiss
 * the show before the next step.
 */
#include "engine/tables/TableRepository.h"
#include "framework/events/EconomyEvents.h"
#include "framework/hosts/BaseScene.h"
#include "framework/text/CurrencyExtension.h"
#include "player/rewards/UIReward_Receive.h"
#include "ui/ScreenTest.h"
#include "ui/menu/chests/ChestDrops.h"
#include "ui/menu/chests/UIMain_Chest.h"

#include <set>

using namespace testing;
using Engine::AdOutcome;

namespace {

class ChestHost final : public BaseScene {
    void OnScenePreload() override {}
};

/// A row of a drop table that is certain of its band, as the last of its lists.
struct DropRow {
    std::string type = "UnitCard";
    std::string id;
    int band = 0;
    std::string amount = "3-3";
    float chance = 1.0f;
    float newChance = 0.0f;
};

class Chests : public ScreenTest {
protected:
    Chests() {
        App::S()->Init();
        // The host is registered and the scene written before the load that needs both.
        Register<ChestHost>();
        WriteContent("scenes/Chests.json", R"({"children": {
            "Host": {"ChestHost": {"iconDatabase": "IconDatabase"}}, "Main Camera": {"Camera": {}}}})");
        Engine::Scenes::Get().Load("Chests");
        Step(2);
    }

    static Engine::Table& SilverDrops() { return Engine::TableRepository::Get().Require("Chest0"); }

    static Engine::Row& AddRow(const DropRow& drop) {
        // A band of 2 gives three bands with the rates 0, 0 and 1. The amount and the rate for new
        // cards are the same in all of them.
        const auto bands = static_cast<std::size_t>(drop.band + 1);
        std::vector<float> rates(bands);
        rates.back() = 1.0f;
        Engine::Row& row = SilverDrops().NewRow();
        row.Set<std::string>("Type", drop.type);
        row.Set<std::string>("ID", drop.id);
        row.Set<Names>("AboutAmount", Names(bands, drop.amount));
        row.Set<float>("RateItem", drop.chance);
        row.Set<std::vector<float>>("RateRarity", rates);
        row.Set<std::vector<float>>("RateNew", std::vector<float>(bands, drop.newChance));
        return row;
    }

    /// Opens a silver chest that holds these rows only.
    void Open(const std::vector<DropRow>& drops) {
        // The table's earlier rows stay in place with a chance of 0, and the new rows are added
        // after them. The order of the drops is then the order of the reveals.
        SilverDrops().ForEach([](Engine::Row& row) { row.Set<float>("RateItem", 0.0f); });
        std::ranges::for_each(drops, AddRow);
        GameCore::UI().Show<UIMain_Chest>({this, [this](const std::string&) { ++m_Closings; }}, {ChestType::Silver});
        Step(2);
    }

    /// The texts once the next reveal has come to rest.
    Names Reveal(float seconds = 2.0f) {
        Tap("Tap");
        Wait(seconds);
        return Texts();
    }

    static CurrencySave& Wallet(CurrencyType type) { return *Player().CurrencyBag.GetCurrency(type); }

    int m_Closings = 0;
};

class ShopChest : public Chests {
protected:
    Engine::Object& Place(std::string_view section) {
        Engine::Object& root = Make(fmt::format(R"({{"Canvas": {{}}, "CanvasScaler": {{}}, "TouchReceiver": {{}},
            "children": {{"Section": {{"extends": "Shop/{}"}}}}}})",
                                                section));
        Step(2);
        return root;
    }

    /// Ends the show early. Its drops stay granted.
    void Dismiss() {
        ASSERT_TRUE(IsOpen<UIMain_Chest>());
        GameCore::UI().GetActiveView<UIMain_Chest>()->CloseUI();
        Step(2);
    }

    static ChestSave& Record(ChestType type) { return ChestDrops::RecordOf(type); }
};

} // namespace

TEST_F(Chests, Drops_AreGrantedAtOnceAndRevealedTapByTap) {
    const auto& opened = Heard<OpenChestSuccessEventArgs>();
    Wallet(CurrencyType::Gold).Amount = 0.0f;
    CardSave& swordsman = *Player().Asset.GetTroop("00");
    // With one card unlocked and a new rate of 0, both card drops have to be the swordsman's.
    for (CardSave& card : Player().Asset.troops) {
        card.isLock = &card != &swordsman;
    }
    swordsman.value = 0;
    swordsman.level = 2;

    Open({{.type = "Currency", .id = "Gold", .amount = "70-70"}, {}, {.amount = "2-2"}});
    EXPECT_EQ(Wallet(CurrencyType::Gold).Amount, 70.0f);
    EXPECT_EQ(swordsman.value, 5);

    // The second tap comes before the reveal allows it.
    Tap("Tap");
    EXPECT_THAT(Reveal(), IsSupersetOf({"<color=#ffe400>Gold</color>", "70", "2", "Tap to continue"}));
    // Each reveal counts up to its own share: 3 of the 3 needed, then 5, although the save holds 5
    // from the start. The last number is the count of reveals left.
    EXPECT_THAT(Reveal(), IsSupersetOf({"Swordsman", "<color=#37fd17>Normal</color>", "x3", "Lv.2", "3/3", "1"}));
    EXPECT_THAT(Reveal(), IsSupersetOf({"x2", "5/3", "0"}));
    EXPECT_THAT(opened, IsEmpty());

    // The summary merges both card drops into x5. The event comes with it and not before, and
    // nothing is granted a second time.
    EXPECT_THAT(Reveal(), IsSupersetOf({"70", "x5"}));
    EXPECT_FALSE(IsOpen<UIMain_Chest>());
    EXPECT_EQ(m_Closings, 1);
    EXPECT_THAT(opened, ElementsAre(Field(&OpenChestSuccessEventArgs::type, ChestType::Silver)));
    EXPECT_EQ(Wallet(CurrencyType::Gold).Amount, 70.0f);
    EXPECT_EQ(swordsman.value, 5);
}

TEST_F(Chests, CardDroppedTwice_IsNewOnlyTheFirstTime) {
    // No card of this band is owned, so one comes new even at a new rate of 0. The second drop
    // finds it owned, and 3 fragments become 6.
    Open({{.band = 3}, {.band = 3}});
    EXPECT_THAT(Reveal(4.0f), IsSupersetOf({"Knight", "New!", "Lv.1", "3/2"}));
    EXPECT_THAT(Reveal(4.0f), AllOf(Contains("6/2"), Not(Contains("New!"))));
}

TEST_F(Chests, SavedLevelBeyondTheCosts_IsRevealedAllTheSame) {
    Player().Asset.GetTroop("60")->level = 99;
    Open({{.band = 3}});
    EXPECT_THAT(Reveal(4.0f), Contains("Lv.99"));
}

TEST_F(Chests, RollWithoutADrop_EndsAtTheFirstTap) {
    // A chance of 0, an amount of 0, a band past the last and a type that yields no drop: none
    // leaves anything to reveal.
    Open({{.chance = 0.0f}, {.amount = "0-0"}, {.band = 4}, {.type = "Stamina"}});
    Tap("Tap");
    EXPECT_FALSE(IsOpen<UIMain_Chest>());
    EXPECT_TRUE(IsOpen<UIReward_Receive>());
    EXPECT_EQ(m_Closings, 1);
}

TEST_F(Chests, Roll_ReachesBothEndsOfItsRangeAndFindsNewCardsAtItsRate) {
    const Engine::Row& row = AddRow({.band = 2, .amount = "2-4", .newChance = 0.3f});
    // 30 is still locked in the same band, so the rate decides between an owned and a new card.
    // Roll grants nothing, which keeps that choice the same for all 1000 rolls.
    Player().Asset.GetTroop("50")->isLock = false;
    std::set<std::string> amounts;
    int newCards = 0;
    for (int roll = 0; roll < 1000; ++roll) {
        const LootParams drop = ChestDrops::Roll(row, Player().Asset).value();
        newCards += Player().Asset.GetTroop(drop.Params()[0])->isLock;
        amounts.insert(drop.Params()[1]);
        ASSERT_EQ(drop.Params()[2], "Epic");
    }
    EXPECT_THAT(amounts, ElementsAre("2", "3", "4"));
    // 1000 rolls at 0.3 give 300 on average with a deviation of about 14.5, so 50 either way
    // leaves room for more than three deviations.
    EXPECT_NEAR(newCards, 300, 50);
    EXPECT_THAT([] { ChestDrops::Roll(AddRow({.amount = "many"}), Player().Asset); }, FailsWith("AboutAmount"));
}

TEST_F(ShopChest, Price_IsFreeThenAKeyThenGemsThenRefused) {
    const auto& consumed = Heard<ConsumeCurrencyEventArgs>();
    CurrencySave& keys = Wallet(CurrencyType::SilverKey);
    CurrencySave& gems = Wallet(CurrencyType::Gem);
    const ChestData& chest = *Database::S()->Chest().GetData(ChestType::Silver);
    keys.Amount = 1.0f;
    // An empty time makes the chest free at once, and the free opening leaves the key unused.
    Record(ChestType::Silver).LastFreeOpenTime = {};
    Place("SilverChest");
    EXPECT_THAT(Texts(), Contains("Free"));

    Tap("Open");
    Dismiss();
    Wait(1.1f);
    EXPECT_THAT(Texts(), AllOf(Contains("1/1"), Contains(ContainsRegex("Free: .*:59:5"))));

    Tap("Open");
    Dismiss();
    EXPECT_EQ(keys.Amount, 0.0f);
    // A key is spent without this event, which the gems raise below.
    EXPECT_THAT(consumed, IsEmpty());
    EXPECT_THAT(Texts(), Contains(std::to_string(chest.Cost)));

    gems.Amount = static_cast<float>(chest.Cost);
    Tap("Open");
    Dismiss();
    EXPECT_THAT(consumed, SizeIs(1));

    gems.Amount = static_cast<float>(chest.Cost - 1);
    Tap("Open");
    Wait(0.3f);
    EXPECT_FALSE(IsOpen<UIMain_Chest>());
    EXPECT_EQ(gems.AmountInt(), chest.Cost - 1);
    EXPECT_THAT(Texts(), Contains(CurrencyExtension::NotEnough(CurrencyType::Gem)));
    EXPECT_EQ(Record(ChestType::Silver).curSpecial, 0);
}

TEST_F(ShopChest, FreeOpening_ComesWithTimeAndIsUsedOnlyByAWatchedAdvertisement) {
    Record(ChestType::Golden).SetLastOpenTime(2.0);
    Place("GoldenChest");
    EXPECT_THAT(Texts(), Not(Contains("Free")));
    Wait(3.1f);

    // Neither a closed nor a missing advertisement opens the chest or uses up the free turn.
    for (const AdOutcome outcome : {AdOutcome::ClosedEarly, AdOutcome::Unavailable}) {
        TapForAd("Open", outcome);
        EXPECT_FALSE(IsOpen<UIMain_Chest>());
        EXPECT_THAT(Texts(), Contains("Free"));
    }
    EXPECT_THAT(Texts(), Contains(Engine::Translate("General/Ads unavailable")));

    TapForAd("Open", AdOutcome::Watched);
    Dismiss();
    EXPECT_THAT(Texts(), Not(Contains("Free")));
}

TEST_F(ShopChest, SpecialContent_ComesWhenItsLineHasCountedDown) {
    const int period = Database::S()->Chest().GetData(ChestType::Golden)->MaxSpecial;
    // Without ordinary drops, 60 can come from the special content alone. The keys then pay for
    // one opening at each number of the countdown.
    Engine::TableRepository::Get().Require("Chest1").ForEach([](Engine::Row& row) { row.Set<float>("RateItem", 0); });
    Wallet(CurrencyType::GoldenKey).Amount = static_cast<float>(period);
    Place("GoldenChest");
    for (int left = period; left > 0; --left) {
        EXPECT_THAT(Texts(), Contains(EndsWith(fmt::format("cards: {}", left))));
        EXPECT_TRUE(Player().Asset.GetTroop("60")->isLock);
        Tap("Open");
        Dismiss();
    }
    EXPECT_FALSE(Player().Asset.GetTroop("60")->isLock);

    Engine::Localization::Get().SetLanguage("German");
    Step();
    // The count stands at the full period again after the special opening, and changing the
    // language rewrites it in place.
    EXPECT_THAT(Texts(), IsSupersetOf({Matcher<std::string>(EndsWith(fmt::format("sind: {}", period))),
                                       Matcher<std::string>(StartsWith("Enthält"))}));
}

TEST_F(ShopChest, HiddenWhileFree_LeavesNoTimerRunning) {
    Record(ChestType::Silver).LastFreeOpenTime = {};
    // Placing steps twice, so the section has already been on screen as free before it is hidden.
    Place("SilverChest").SetActive(false);

    // Any tick would stamp it again.
    Record(ChestType::Silver).LastFreeOpenTime = {};
    Wait(2.5f);
    EXPECT_TRUE(Record(ChestType::Silver).LastFreeOpenTime.IsEmpty());
}
