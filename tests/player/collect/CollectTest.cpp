/*
 * Tests loot that flies to its counters in pieces, each of which owes a share of the amount. Tests
 * place counters, send loot and then let the pieces land or interrupt them by a save, a pause, a
 * scene change, a restart or a despawn. Across these cases a share must be granted once or, where
 * the piece is despawned, not at all. The fixture records the currency landings, and the expected
 * totals build on a new player's 100 gold and 50 gems.
 */
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Variable.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EconomyEvents.h"
#include "framework/pools/PoolMgr.h"
#include "framework/views/UIMgr.h"
#include "player/LootTest.h"
#include "support/Pictures.h"

#include <numeric>

using Engine::Object;

namespace {

/// The longest that a piece can take.
constexpr float FlightTime = 2.9f;

class CollectTest : public LootTest {
protected:
    // Stamina starts at zero so that the expected 10 can come only from the loot that is sent.
    CollectTest() {
        GameCore::Event().Subscribe<CollectCurrencyEventArgs>(
            {this, [this](const CollectCurrencyEventArgs& landing) { m_Landings.push_back(landing.Amount); }});
        Player().Stamina.SetAmount(0, false);
    }

    // Sets the counters side by side, at x = -390, -130, 130 and 390 for the first four, and
    // returns the inner target that collects, not the counter around it.
    Object& Target(std::string_view kind) {
        const auto counter = fmt::format(R"({{"extends": "Kit/Counter", "position": [{}, 860], "children":
            {{"Icon": null, "Target": {{"extends": "Loot/{}Target"}}}}}})",
                                         -390 + 260 * m_Counters++, kind);
        return *Make(counter, {.parent = GameCore::UI().MainCanvas()->GetObject().Find("Toast")}).Find("Target");
    }

    static PieceTemplate Piece(std::string_view kind) { return PieceTemplate::Load(fmt::format("Loot/{}Piece", kind)); }
    static int InFlight(std::string_view kind) { return Engine::ObjectPool::Find(Piece(kind).Root())->SpawnedCount(); }

    static void SendGold(int amount) { GameCore::Loot().FlyTo<GoldLootCollector>(*Gold(amount), Piece("Gold")); }

    void SendOneOfEach() {
        for (const char* kind : {"Stamina", "Gold", "Gem", "Wood"}) {
            Target(kind);
        }
        // Gives the new counters a frame before anything flies to them.
        Step();
        const LootMgr& loot = GameCore::Loot();
        // The loots are temporaries that are gone after each statement, while the pieces fly on
        // for seconds, so each piece has to carry its own share.
        SendGold(23);
        loot.FlyTo<GemLootCollector>(*Gems(7), Piece("Gem"));
        loot.FlyTo<StaminaLootCollector>(StaminaLoot(10), Piece("Stamina"));
        loot.FlyTo<WoodCurrencyLootCollector>(CurrencyLoot(CurrencyType::Silver, 41), Piece("Wood"));
    }

    // The totals are 100 + 23, 50 + 7 and 0 + 10. Wood is checked separately, because it lives in
    // a shared variable and not in the player's save.
    static void ExpectSavedKindsGranted() {
        EXPECT_EQ(Balance(CurrencyType::Gold), 123);
        EXPECT_EQ(Balance(CurrencyType::Gem), 57);
        EXPECT_EQ(Player().Stamina.Amount, 10);
    }

    static float Wood() { return Engine::Assets::Get().Load<Engine::Variable<float>>("Wood").Value(); }

    std::vector<float> m_Landings;
    int m_Counters = 0;
};

TEST_F(CollectTest, Pieces_GrantTheirSharesAsTheyLandAlsoWhileTheGameStandsStill) {
    Engine::Time::SetScale(0.0f);
    SendOneOfEach();
    Wait(1.75f);
    // No gold has landed yet, so the balance is still the starting one.
    EXPECT_EQ(Balance(CurrencyType::Gold), 100);
    TakePicture();

    Wait(FlightTime - 1.75f);
    ExpectSavedKindsGranted();
    EXPECT_EQ(Wood(), 41.0f);
    // Stamina is missing from the sum because its 10 raises no currency event.
    EXPECT_EQ(std::reduce(m_Landings.begin(), m_Landings.end()), 23.0f + 7.0f + 41.0f);
}

TEST_F(CollectTest, AnyAmount_IsSplitExactlyAndEachPieceTellsTheFirstCounter) {
    Object& first = Target("Gold");
    Target("Gold");
    int drops = 0;
    first.RequireComponent<GoldLootCollector>().OnCollect.Add({this, [&] { ++drops; }});
    // The amounts probe the split: 0 still sends pieces, 3 has fewer units than pieces, 2520
    // divides evenly by every number from 1 to 10, and the last is close to the limit of int and
    // too fine for a float.
    for (const int amount : {0, 3, 2520, 2'000'000'011}) {
        drops = 0;
        SendGold(amount);
        std::int64_t sum = 0;
        int pieces = 0;
        // Counted before any frame has passed, so no piece of this round has landed and those of
        // the last round are gone.
        for (const auto* piece : Engine::World::Get().FindAll<BaseCollectObject>()) {
            sum += piece->Amount;
            ++pieces;
        }
        Wait(FlightTime);
        EXPECT_EQ(sum, amount);
        // Every piece must have told the first counter, although a second one of the same kind
        // exists.
        EXPECT_THAT(pieces, testing::AllOf(testing::Ge(5), testing::Le(10), drops));
        EXPECT_EQ(InFlight("Gold"), 0);
    }
}

TEST_F(CollectTest, SaveInFlight_GrantsAllButWoodOnceAndThePiecesFlyOn) {
    SendOneOfEach();
    Wait(0.3f);
    // Pausing saves the game, which grants the shares still in the air at once. Wood is not part
    // of the save and waits for its landing.
    TheRuntime().SetPaused(true);
    ExpectSavedKindsGranted();
    EXPECT_EQ(Wood(), 0.0f);
    TheRuntime().SetPaused(false);
    // A second save during the same flight must not grant the shares again.
    GameCore::Save().Save();

    Wait(FlightTime);
    ExpectSavedKindsGranted();
    // Gold, gems and wood each send at least five pieces, and these still report their landings
    // after they have been paid.
    EXPECT_GE(m_Landings.size(), 15u);

    // The same clones owe their new shares.
    SendGold(50);
    // The pool hands out used pieces again. One that still counted as paid would leave the balance
    // at 123 and not 123 + 50.
    GameCore::Save().Save();
    EXPECT_EQ(Balance(CurrencyType::Gold), 173);
}

TEST_F(CollectTest, QuitInFlight_SavesTheShares) {
    SendOneOfEach();
    Restart();
    ExpectSavedKindsGranted();
}

TEST_F(CollectTest, SceneChangeInFlight_SavesTheShares) {
    SendOneOfEach();
    Wait(1.0f);
    EnterScene();
    // Reads the save back, so the check sees what was written and not just what is in memory.
    GameCore::Save().Load();
    ExpectSavedKindsGranted();
}

TEST_F(CollectTest, CounterThatFailsAtASave_CostsNoOtherPieceItsShare) {
    SendOneOfEach();
    Engine::Scope listening;
    const auto failOnce = [&](float) {
        // Cancels itself before it fails, so only the first gold share meets the error. The total
        // must still be complete afterwards, including the share whose listener failed.
        listening.Cancel();
        Engine::Fail("broken counter");
    };
    Player().CurrencyBag.GetCurrency(CurrencyType::Gold)->AddListener({listening.Token(), failOnce});
    EnterScene();
    ExpectError("broken counter");
    ExpectSavedKindsGranted();
}

TEST_F(CollectTest, PieceWithoutACounter_GrantsWithoutAFlight) {
    Object& target = Target("Gold");
    target.SetActive(false);
    // With its only counter inactive, the loot is granted at once and nothing is left in flight.
    SendGold(23);
    EXPECT_EQ(Balance(CurrencyType::Gold), 123);
    EXPECT_EQ(InFlight("Gold"), 0);

    target.SetActive(true);
    SendGold(10);
    EXPECT_EQ(Balance(CurrencyType::Gold), 123);
    // The target vanishes under a piece on its way. The 10 gold must still arrive, and within 0.6
    // seconds.
    Engine::Destroy(target);
    Wait(0.6f);
    EXPECT_EQ(Balance(CurrencyType::Gold), 133);
}

TEST_F(CollectTest, PieceThatIsDespawnedOnTheWay_GrantsNothing) {
    Target("Gold");
    SendGold(23);
    Wait(0.3f);
    // Unlike a scene change, this forfeits the shares: neither the rest of the flight nor the
    // later save may grant them.
    GameCore::Pool().DespawnAll();
    Wait(FlightTime);
    GameCore::Save().Save();
    EXPECT_EQ(Balance(CurrencyType::Gold), 100);
}

TEST_F(CollectTest, LootThatCannotFly_SpawnsAndGrantsNothing) {
    // The whole player is compared at the end, so a grant of any kind would show.
    const std::string before = Player().ToJson();
    const LootMgr& loot = GameCore::Loot();
    // The three cases fail differently: cards sent to a gold counter are ignored, an unsupported
    // currency is logged, and a piece of the wrong kind throws.
    loot.FlyTo<GoldLootCollector>(*Cards("00", 5), Piece("Gold"));
    loot.FlyTo<GoldLootCollector>(CurrencyLoot(CurrencyType::SilverKey, 5), Piece("Gold"));
    ExpectError("Not implement this loot drop SilverKey");
    EXPECT_THAT([&] { loot.FlyTo<GoldLootCollector>(*Gold(5), Piece("Wood")); }, FailsWith("no CurrencyCollectObject"));
    EXPECT_EQ(Player().ToJson(), before);
}

TEST_F(CollectTest, CounterList_RefusesADuplicateAndAStranger) {
    auto& counter = Target("Gold").RequireComponent<GoldLootCollector>();
    // The counter is already in the currency list from being created, so adding it again is a
    // duplicate. The stamina list has never held it.
    GameCore::Loot().Collectors()[LootType::Currency].AddLootCollector(counter);
    ExpectError("Duplicated loot collector Target");
    GameCore::Loot().Collectors()[LootType::Stamina].RemoveLootCollector(counter);
    ExpectError("Not found loot collector Target");
}

} // namespace
