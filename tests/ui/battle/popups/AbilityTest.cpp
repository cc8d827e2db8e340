/*
 * Tests the pop-up that offers abilities: free picks, taking all for an advertisement, redrawing,
 * and the special offer that triples one. Offer builds the event from ability ids and shows the
 * pop-up, Pick taps a card and waits for its collection, and OnPicked records each collected
 * ability with its stack number. The pop-up holds the clock at 0 until the choice is settled, so
 * the time scale also tells whether it is over.
 */
#include "battle/affixes/ChapterAffixFactory.h"
#include "ui/battle/popups/PopupTest.h"
#include "ui/battle/popups/UIChapter_Ability.h"
#include "ui/battle/popups/UIToast_Ability.h"

using namespace testing;
using Engine::AdOutcome;

namespace {

constexpr int SharpTips = 0;
constexpr int HeartyStew = 1;
/// It never leads to the special offer.
constexpr int Carpenters = 6;

class AbilityChoice : public PopupTest {
protected:
    // A level-up comes with the Switch control and a startup offer with PickAll, while a redrawn
    // offer has neither.
    enum class Kind { LevelUp, Startup, Redrawn };

    // Cards follow the order of the ids, so by default CardA is Carpenters, CardB SharpTips and
    // CardC HeartyStew.
    void Offer(Kind kind, const std::vector<int>& ids = {Carpenters, SharpTips, HeartyStew}) {
        ShowAbilityEventArgs offer{.Startup = kind == Kind::Startup};
        for (const int id : ids) {
            offer.AffixData.push_back(Database::S()->ChapterAffix().GetAffixData(id));
        }
        // Without the callback there is nothing to redraw with, which is why a redrawn offer shows
        // no Switch.
        if (kind != Kind::Redrawn) {
            offer.OnSwitchCallback = {this, [this] { ++m_Redraws; }};
        }
        GameCore::UI().Show<UIChapter_Ability>(nullptr, {offer});
        // The longer wait lets the cards finish arriving before they are tapped. A redrawn offer
        // is left early, and a test that needs its controls waits further itself.
        Wait(kind == Kind::Redrawn ? 0.3f : 1.4f);
    }

    void Pick(std::string_view card) {
        Tap(card);
        Wait(0.7f);
    }

    /// Picks sharp tips until the coin brings the special offer.
    void ReachSpecialOffer() {
        // An ordinary pick closes the pop-up, so finding it open after a pick means that the
        // special offer came. Picks and the counter are cleared on every try, so that earlier
        // tries leave no trace in what the test checks. If twenty tries fail, the loop just ends
        // and the caller's checks on the controls fail.
        for (int tries = 0; tries < 20 && !IsOpen<UIChapter_Ability>(); ++tries) {
            m_Picks.clear();
            Player().CountNoClaimAbilityAndBonus = 0;
            Offer(Kind::LevelUp);
            Pick("CardB");
        }
        Wait(1.0f);
    }

    void SetUp() override { GameCore::Event().Subscribe(this, &AbilityChoice::OnPicked); }
    void OnPicked(const CollectAffixSuccessEventArgs& pick) {
        // The stack number is what this pick adds, not the total held: an ability picked in two
        // offers is recorded as 1 both times.
        m_Picks.emplace_back(pick.AffixData->Id, pick.StackNumber);
    }

    std::vector<std::pair<int, int>> m_Picks;
    int m_Redraws = 0;
};

} // namespace

TEST_F(AbilityChoice, FreePick_IsCollectedAfterItsAnimationAndNamedInAToast) {
    Offer(Kind::LevelUp);
    EXPECT_THAT(Controls(), ElementsAre("CardA", "CardB", "CardC", "Switch"));
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);

    Tap("CardA");
    // The second tap falls within the first one's animation and must not collect the card again.
    Tap("CardA");
    EXPECT_THAT(m_Picks, IsEmpty());
    Wait(0.8f);

    EXPECT_THAT(m_Picks, ElementsAre(Pair(Carpenters, 1)));
    EXPECT_EQ(Shared<ChapterAffixFactory>("ChapterAffixFactory").CountStackAffix(Carpenters), 1);
    EXPECT_EQ(Player().CountNoClaimAbilityAndBonus, 1);
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_FALSE(IsOpen<UIChapter_Ability>());
    EXPECT_THAT(Texts(), Contains("Carpenters"));
    // The toast must outlast 2.4 seconds and be gone after 3.0.
    Wait(2.4f);
    EXPECT_TRUE(IsOpen<UIToast_Ability>());
    Wait(0.6f);
    EXPECT_FALSE(IsOpen<UIToast_Ability>());
}

TEST_F(AbilityChoice, TakeAll_PaysInOrderForAWatchedAdvertisementOnly) {
    Offer(Kind::Startup);
    EXPECT_THAT(Controls(), ElementsAre("CardA", "CardB", "CardC", "PickAll"));

    // The two outcomes that do not pay come first, and the offer has to survive both with the
    // clock still stopped for the watched one to work.
    TapForAd("PickAll", AdOutcome::Unavailable);
    EXPECT_THAT(Texts(), Contains(Engine::Translate("General/Ads unavailable")));
    TapForAd("PickAll", AdOutcome::ClosedEarly);
    EXPECT_THAT(m_Picks, IsEmpty());
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);

    TapForAd("PickAll", AdOutcome::Watched);
    EXPECT_THAT(m_Picks, ElementsAre(Pair(Carpenters, 1), Pair(SharpTips, 1), Pair(HeartyStew, 1)));
    // Taking all leaves the counter at 0, whereas a free pick raises it by one.
    EXPECT_EQ(Player().CountNoClaimAbilityAndBonus, 0);
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
}

TEST_F(AbilityChoice, TappedCard_HidesTheRerollOnly_SoTakeAllStillPaysTheThreeOnce) {
    Offer(Kind::LevelUp);
    Tap("CardA");
    EXPECT_THAT(Controls(), Not(Contains("Switch")));
    Wait(0.8f);
    m_Picks.clear();

    Offer(Kind::Startup);
    // The tapped card's animation is still running when PickAll pays. The last wait outlasts it,
    // so a second payment for SharpTips would show up in the list.
    Tap("CardB");
    EXPECT_THAT(Controls(), Contains("PickAll"));
    TapForAd("PickAll", AdOutcome::Watched);
    Wait(1.0f);
    EXPECT_THAT(m_Picks, ElementsAre(Pair(Carpenters, 1), Pair(SharpTips, 1), Pair(HeartyStew, 1)));
}

TEST_F(AbilityChoice, RewardThatArrivesAfterAPick_PaysNothingMore) {
    Offer(Kind::Startup);
    Pick("CardB");
    // The handler is called directly, after the pick has been collected, and the wait gives its
    // advertisement time to finish and report.
    GameCore::UI().GetView<UIChapter_Ability>()->OnClickPickAll();
    Wait(4.0f);

    EXPECT_THAT(m_Picks, ElementsAre(Pair(SharpTips, 1)));
}

TEST_F(AbilityChoice, Redraw_KeepsTheBattleStillAndDealsOnlyAsManyCardsAsThereAre) {
    Offer(Kind::LevelUp, {SharpTips, HeartyStew});
    EXPECT_THAT(Controls(), ElementsAre("CardA", "CardB", "Switch"));

    // The advertisement only triggers the callback. The test deals the new cards itself, so the
    // clock has to stay at 0 in between.
    TapForAd("Switch", AdOutcome::Watched);
    EXPECT_EQ(m_Redraws, 1);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);

    Offer(Kind::Redrawn, {Carpenters});
    EXPECT_THAT(Texts(), IsSupersetOf({"Level up!", "Carpenters"}));
    Wait(1.5f);
    EXPECT_THAT(Controls(), ElementsAre("CardA"));
}

TEST_F(AbilityChoice, SpecialOffer_TriplesForAnAdvertisementOrStaysPlain) {
    ReachSpecialOffer();
    EXPECT_THAT(Controls(), ElementsAre("PlainB", "Multiplied"));
    // The ability's 15% tripled is 45%, and both values must be on show. The matcher type is
    // spelled out because the list mixes a plain text with substring matchers.
    EXPECT_THAT(Texts(), IsSupersetOf<Matcher<std::string>>({"x3", HasSubstr("15%"), HasSubstr("45%")}));
    TapForAd("Multiplied", AdOutcome::Watched);
    // A tripled ability arrives as one pick with a stack of 3, not as three picks.
    EXPECT_THAT(m_Picks, ElementsAre(Pair(SharpTips, 3)));
    EXPECT_EQ(Player().CountNoClaimAbilityAndBonus, 0);

    ReachSpecialOffer();
    Pick("PlainB");
    EXPECT_THAT(m_Picks, ElementsAre(Pair(SharpTips, 1)));
    EXPECT_EQ(Player().CountNoClaimAbilityAndBonus, 1);
}

TEST_F(AbilityChoice, EveryAbility_FitsItsCardInEveryLanguage) {
    for (const Engine::Language& language : Engine::Localization::Get().Languages()) {
        Engine::Localization::Get().SetLanguage(language.name);
        for (int id = 0; id < Database::S()->ChapterAffix().Count(); ++id) {
            // A single redrawn card has the shortest wait, which matters as every ability is shown
            // in every language.
            Offer(Kind::Redrawn, {id});
            EXPECT_THAT(Texts(), Contains(Engine::Translate(Database::S()->ChapterAffix().GetAffixData(id)->Name)));
            GameCore::UI().Close<UIChapter_Ability>();
        }
    }
}
