/*
 * Runs save documents through SaveRoot::FromJson and ToJson and checks that nothing changes on the
 * way. One text that fills the records is compared character for character, which pins key names,
 * key order and number format at once. The other tests cover gaps in a document, values of the
 * wrong kind and floats that are hard to write as decimals.
 */
#include "engine/core/Random.h"
#include "player/save/SaveRoot.h"
#include "support/EngineTest.h"

#include <bit>

namespace {

/// Saves of this layout are on players' disks. Whoever has to change this text is breaking them.
constexpr std::string_view EveryField =
    R"({"CurrencyBag":{"Currencies":[{"Type":1,"Amount":250.0},{"Type":2,"Amount":0.1}]},)"
    R"("Stamina":{"Amount":25,"AdsRemaining":1,"LastRechargeTime":"5250765650427387904"},)"
    R"("ChapterBag":{"CurrentChapter":1,"Chapters":[{"Id":1,"Status":-1,"CurrentWave":2,"Level":3,"Exp":4,"Hp":5,)"
    R"("Wood":6,"BuyCount":7,"Towers":[{"Id":4,"Type":6,"NodeX":2,"NodeY":3}],"Affixes":[{"Id":8,"Stack":[1,2]}]}]},)"
    R"("Tutorial":{"curTut":2,"curStep":3,"lstComplete":[1]},"Unlock":{"lstComplete":[]},)"
    R"("Rate":{"Rated":true,"Later":true,"RateTime":"1"},"RemoteConfig":{"Configs":[{"Key":"a\"\n","Value":-3}]},)"
    R"("Asset":{"troops":[{"id":"00","value":9007199254740993,"isLock":false,"level":2,"war":3,"isNew":true}]},)"
    R"("Achievement":{"Achievements":[{"Id":1,"Level":2,"Tracker":3.5}]},)"
    R"("PlayerQuest":{"Quests":[{"Id":1,"ReceiveReward":true,"State":2,)"
    R"("Goals":[{"Tracker":1.0,"Complete":true,"Received":true}]}]},)"
    R"("DailyQuest":{"Quests":[],"LastResetTime":"2"},)"
    R"("Chests":{"chests":[{"Type":1,"curSpecial":2,"LastFreeOpenTime":"3"}]},)"
    R"("DailyReward":{"Days":[{"Id":1,"RewardReady":true,"RewardTaken":true}],"LastDayReceiveTime":"4"},)"
    R"("OfflineReward":{"LastOfflineTime":"5"},"Setting":{"LastTimeOpenGame":"6","LastTimeExitGame":""},)"
    R"("Offers":{"offers":[{"Id":1,"UnLock":true,"Buy":2,"LastFreeOpenTime":"7","FirstShow":true}]}})";

/// The stamps of a document are read against the trusted clock.
class Document : public EngineTest {};

// Sends one float through the whole document, using an achievement's Tracker as its carrier.
float AfterSaveAndLoad(float value) {
    SaveRoot root;
    root.Achievement.Achievements = {{.Tracker = value}};
    return SaveRoot::FromJson(root.ToJson(), "save").Achievement.Achievements.at(0).Tracker;
}

} // namespace

TEST_F(Document, KeepsEveryKeyInItsOrder) {
    // The card's value, 9007199254740993, is 2^53 + 1, which a double can't hold: reading it as
    // one would give a number ending in 2. Likewise 0.1 must be written with the shortest digits
    // that fit a float.
    EXPECT_EQ(SaveRoot::FromJson(EveryField, "save").ToJson(), EveryField);
}

TEST_F(Document, PassesOverWhatIsMissingNullOrUnknown) {
    // Unknown keys are skipped, and a null counts as a missing key, so "war": null gives the
    // default -1 and not 0.
    const SaveRoot root = SaveRoot::FromJson(
        R"({"Pets": [1], "Stamina": null, "Asset": {"Version": 0, "troops": [{"id": "10", "war": null}]}})", "save");
    SaveRoot expected;
    expected.Asset.troops = {{.id = "10", .isLock = true, .level = 1, .war = -1}};
    EXPECT_EQ(root.ToJson(), expected.ToJson());
}

TEST_F(Document, ValueOfTheWrongKind_IsNamedWithItsPlace) {
    // 3000000000 is a whole number but doesn't fit a 32-bit int, and it is refused, not wrapped.
    // The place counts list entries from 0, and the empty chapter before it is valid.
    EXPECT_THAT([] { SaveRoot::FromJson(R"({"ChapterBag": {"Chapters": [{}, {"Hp": 3000000000}]}})", "save"); },
                FailsWith("save: ChapterBag/Chapters/1/Hp: expected a whole number"));
}

TEST_F(Document, Floats_ComeBackBitForBit) {
    using Limits = std::numeric_limits<float>;
    // The shortest digits of the first, read as a double, narrow to its neighbour.
    std::vector values{7.038531e-26f, Limits::max(), Limits::lowest(), Limits::denorm_min(), 16777216.0f, -0.0f};
    Engine::RandomSource random;
    while (values.size() < 200) {
        // Random bit patterns reach every magnitude, including the tiny denormal numbers. Patterns
        // that are NaN or infinite are drawn again, as they don't survive a save unchanged.
        if (const auto value = std::bit_cast<float>(random.NextBits()); std::isfinite(value)) {
            values.push_back(value);
        }
    }
    for (const float value : values) {
        // Comparing bits tells -0.0f from 0.0f, which compare equal as floats.
        EXPECT_EQ(std::bit_cast<int>(AfterSaveAndLoad(value)), std::bit_cast<int>(value)) << value;
    }
    // JSON has no notation for NaN or infinity, so they are replaced: NaN by 0 and infinity by the
    // largest float.
    EXPECT_EQ(AfterSaveAndLoad(Limits::quiet_NaN()), 0.0f);
    EXPECT_EQ(AfterSaveAndLoad(Limits::infinity()), Limits::max());
}
