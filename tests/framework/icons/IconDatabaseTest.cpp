/*
 * Checks which sprite the icon database gives for enum members and names, and which atlases
 * survive a release. The reference m_Icons is bound before the constructor body runs Initialize,
 * so each test starts from an initialized database. The last test loads a second database, from
 * JSON it has written itself.
 */
#include "framework/icons/IconDatabase.h"

#include "framework/icons/AtlasTag.h"
#include "support/GameTest.h"

namespace {

class IconDatabaseTest : public GameTest {
protected:
    IconDatabaseTest() { m_Icons.Initialize(); }

    IconDatabase& m_Icons = Engine::Assets::Get().Load<IconDatabase>("IconDatabase");
};

TEST_F(IconDatabaseTest, EveryCurrencyAndRarityHasItsPictures_AndOnlyFramesFallBack) {
    for (const auto& [name, currency] : Engine::EnumMembers<CurrencyType>) {
        // Both sides are booleans, so None must lack an icon just as the other currencies must
        // have one.
        EXPECT_EQ(m_Icons.GetCurrencyIcon(currency) != nullptr, currency != CurrencyType::None) << name;
    }
    for (const auto& [name, rarity] : Engine::EnumMembers<Rarity>) {
        EXPECT_NE(m_Icons.GetItemSlotFrame(rarity), nullptr) << name;
    }
    EXPECT_EQ(m_Icons.GetCurrencyFrame(CurrencyType::Gem)->name, "Gem");
    EXPECT_EQ(m_Icons.GetCurrencyFrame(CurrencyType::None)->name, "Gold");
    EXPECT_EQ(m_Icons.GetUnitIcon("10")->name, "Ally10");
    EXPECT_EQ(m_Icons.GetAffixIcon("QuickHands")->name, "QuickHands");
    EXPECT_EQ(m_Icons.GetIcon("Gold", "Atlas_Unknown"), nullptr);
}

TEST_F(IconDatabaseTest, OnlyAnAtlasThatHasGivenASpriteCountsAsUsed) {
    m_Icons.GetCurrencyIcon(CurrencyType::Gold);
    // A lookup that finds nothing does not mark the unit atlas as used, so the release below takes
    // it and even "10" is gone.
    m_Icons.GetUnitIcon("Nobody");
    m_Icons.Initialize();
    m_Icons.Atlases().ReleaseUnusedAtlases();
    EXPECT_NE(m_Icons.GetCurrencyIcon(CurrencyType::Gem), nullptr);
    // One each for Gold and Gem; the second Initialize neither reset the count nor raised it.
    EXPECT_EQ(m_Icons.Atlases().GetSpriteLoader(AtlasTag::CurrencyIcon)->RefCount(), 2);
    EXPECT_EQ(m_Icons.GetUnitIcon("10"), nullptr);

    m_Icons.Atlases().ReleaseAllAtlases();
    EXPECT_EQ(m_Icons.GetCurrencyIcon(CurrencyType::Gem), nullptr);
}

TEST_F(IconDatabaseTest, TwoAtlasesUnderOneTagAreAFaultOfTheAsset) {
    WriteContent("assets/Twice.json", R"({"class": "IconDatabase", "atlasSet": {"atlasLoaders": [
        {"tag": "Icons", "atlas": "Kit"}, {"tag": "Icons", "atlas": "UnitIcon"}]}})");
    EXPECT_THAT([] { Engine::Assets::Get().Load<IconDatabase>("Twice"); }, FailsWith(R"(with the tag "Icons")"));
}

} // namespace
