/*
 * Checks the list helpers and the serialized dictionary by their results, edge cases included.
 * Random helpers are run for many rounds, with the distinct outcomes gathered in sets, so that
 * both the range and the reach of the results can be checked. The dictionary is read from a
 * component's JSON, which holds its keys and values as two parallel lists.
 */
#include "framework/collections/FormulaHelper.h"
#include "framework/collections/SerializedDictionary.h"
#include "support/EngineTest.h"

#include <set>

using namespace IListExtension;
using testing::ElementsAre;
using testing::Pair;

namespace {

using CollectionsTest = EngineTest;
using Numbers = std::vector<int>;

class Directory final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Directory>& schema) { schema.Field("entries", &Directory::entries); }

    Core::SerializedDictionary<int, Engine::Ref<Engine::Object>> entries;
};

TEST_F(CollectionsTest, IntParseFast_ChecksNothingAndWraps) {
    // Each character adds its code minus that of '0' to ten times the total so far. The minus sign
    // counts as 45 - 48 = -3, so "-5" gives -30 + 5 = -25, and "1a" gives 10 + 49 = 59.
    const std::pair<const char*, int> cases[] = {
        {"007", 7}, {"", 0}, {"-5", -25}, {"1a", 59}, {"2147483648", std::numeric_limits<int>::min()}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(FormulaHelper::IntParseFast(text), value) << text;
    }
}

TEST_F(CollectionsTest, RandomOperations_ReachEveryOutcome_AndStayInTheirRange) {
    std::set<Numbers> shuffled;
    std::set<Numbers> pairs;
    std::set<int> picked;
    for (int round = 0; round < 200; ++round) {
        Numbers list{0, 1, 2, 3, 4};
        // Both bounds are inclusive: the items at 1, 2 and 3 move, and the ends stay.
        ShuffleRange(list, 1, 3);
        EXPECT_THAT(list, ElementsAre(0, testing::_, testing::_, testing::_, 4));
        shuffled.insert(list);
        pairs.insert(GetRandomElements(Numbers{1, 2, 3}, 2));
        picked.insert(FormulaHelper::RandomValueInList(Numbers{1, 2, 3}).value());
    }
    // Three moving items have 3! = 6 orders, and two picks out of three give 3 * 2 = 6 ordered
    // pairs.
    EXPECT_EQ(shuffled.size(), 6u);
    EXPECT_EQ(pairs.size(), 6u);
    EXPECT_THAT(picked, ElementsAre(1, 2, 3));
}

TEST_F(CollectionsTest, EmptyList_GivesNoneOrAnError) {
    Numbers none;
    FormulaHelper::Shuffle(none);
    EXPECT_FALSE(Pop(none));
    EXPECT_FALSE(RandomElement(none));
    EXPECT_THAT(GetRandomElements(none, 3), testing::IsEmpty());
    EXPECT_THAT([&] { Last(none); }, FailsWith("empty list"));
    EXPECT_THAT([&] { NextItemClosedLoop(none, 0); }, FailsWith("empty list"));
    EXPECT_THAT([&] { ShuffleRange(none, 0, 0); }, FailsWith("cannot shuffle"));
}

TEST_F(CollectionsTest, PlainOperations_KeepOrderAndCount) {
    Numbers list = Duplicate(Numbers{1, 2}, 2);
    EXPECT_THAT(list, ElementsAre(1, 2, 1, 2));
    EXPECT_TRUE(IsSubsetOf(list, Numbers{3, 2, 1}));
    EXPECT_FALSE(IsSubsetOf(Numbers{3, 2}, list));
    // Index 5 wraps round the four items to index 1.
    EXPECT_EQ(NextItemClosedLoop(list, 5), 2);
    EXPECT_EQ(Find(list, [](int number) { return number > 1; }), 2);
    EXPECT_EQ(Pop(list), 2);
    CleanUp(list);
    EXPECT_THAT(list, ElementsAre(0, 0, 0));
}

TEST_F(CollectionsTest, Dictionary_PairsItsListsByPosition_AndFollowsAClone) {
    Register<Directory>();
    Engine::Object& root = Make(R"({"Directory": {"entries": {"keyData": [7, 3, 7, 9], "valueData": ["A", "A", "B"]}},
                                    "children": {"A": {}, "B": {}}})");
    const auto& entries = root.RequireComponent<Directory>().entries;
    // The later 7 replaces the first, and the 9 is dropped because the third value was the last
    // one.
    EXPECT_THAT(entries, ElementsAre(Pair(3, root.Find("A")), Pair(7, root.Find("B"))));
    EXPECT_THAT(entries.Store().keyData, ElementsAre(3, 7));
}

} // namespace
