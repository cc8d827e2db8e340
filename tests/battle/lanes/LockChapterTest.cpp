/*
 * Checks how locked lanes open as waves pass. The fixture writes its own unlock table and waves
 * before a battle starts, and the tests then move the wave counter and ask for a check. Two states
 * are compared throughout: the shared list of open lanes, which changes at once, and the cells,
 * which follow when the lock has burst.
 */
#include "battle/FieldTest.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/widgets/UIToast_Message.h"

namespace {

using testing::ElementsAre;

// Long enough for a lock to burst and for its cells to open.
constexpr float UnlockSeconds = 1.6f;

class LockChapterTest : public FieldTest {
protected:
    LockChapterTest() {
        // A 0 means open from the start, any other number the wave at which the lane is due. The
        // second row for chapter 0 is ignored, since the first one wins. Chapter 1 has no row on
        // purpose, for the last test.
        WriteContent("tables/UnlockLane.json", R"({"rows": [
            {"ChapterID": 0, "Lane0": 0, "Lane1": 0, "Lane2": 2, "Lane3": 7, "Lane4": 9},
            {"ChapterID": 0, "Lane0": 0, "Lane1": 0, "Lane2": 0, "Lane3": 0, "Lane4": 0},
            {"ChapterID": 2, "Lane0": 1, "Lane1": 0, "Lane2": 0, "Lane3": 0, "Lane4": 0}]})");
        // Must follow the table above, because its reload makes both tables take effect. Wave 7
        // becomes the last, so lane 4, due at 9, cannot open in this chapter.
        SetWaves({{.wave = 0}, {.wave = 7}});
    }

    static const Engine::Object& Part(int lane, std::string_view name) {
        return *Mode().Grid2D().GetObject().Find(fmt::format("Lane{}/{}", lane, name));
    }

    static std::vector<int> LanesWhere(const std::function<bool(int)>& holds) {
        std::vector<int> lanes{0, 1, 2, 3, 4};
        std::erase_if(lanes, std::not_fn(holds));
        return lanes;
    }

    static std::vector<int> Showing(std::string_view name) {
        return LanesWhere([name](int lane) { return Part(lane, name).IsActive(); });
    }

    static std::vector<int> OpenCells() {
        // The cell in column 0 speaks for its whole lane. Unlockable is true here once the lane is
        // open.
        return LanesWhere([](int lane) { return Cell(0, lane).Data().Unlockable; });
    }

    static const std::vector<int>& OpenLanes() {
        return Shared<Engine::Variable<std::vector<int>>>("ChapterUnlockWave").Value();
    }

    void CheckAtWave(int wave) {
        // Set before the event, because the check compares the lanes with the current wave.
        Mode().CurrentWave->SetValue(wave);
        Deliver<CheckUnlockChapterEventArgs>(true);
    }
};

TEST_F(LockChapterTest, LaneThatIsDue_OpensItsCellsWhenItsLockHasBurst) {
    StartBattle();
    const auto& shows = Heard<ShowUnlockLaneEventArgs>();
    const auto& hides = Heard<HideUnlockLaneEventArgs>();
    CheckAtWave(1);
    EXPECT_THAT(Showing("Lock"), ElementsAre(2, 3, 4));
    EXPECT_TRUE(shows.empty());

    CheckAtWave(2);
    // The lane joins the list as soon as it is due, while its cells stay shut until the lock has
    // burst.
    EXPECT_THAT(OpenLanes(), ElementsAre(0, 1, 2));
    EXPECT_THAT(OpenCells(), ElementsAre(0, 1));
    EXPECT_TRUE(hides.empty());

    Wait(UnlockSeconds);
    EXPECT_THAT(OpenCells(), ElementsAre(0, 1, 2));
    EXPECT_THAT(Showing("Lock"), ElementsAre(3, 4));
    EXPECT_THAT(Showing("Caption"), ElementsAre(2));

    Pick(0);
    Wait(2.0f);
    EXPECT_THAT(Showing("Caption"), ElementsAre());
    EXPECT_EQ(shows.size(), 1u);
    EXPECT_EQ(hides.size(), 1u);
}

TEST_F(LockChapterTest, ResumedBattleOpensAtOnce_AndTheLastWaveOpensNothing) {
    // Lane 2 was due at wave 2, so a battle resumed at wave 3 has it open without waiting for a
    // burst.
    Record().CurrentWave = 3;
    StartBattle();
    EXPECT_THAT(OpenCells(), ElementsAre(0, 1, 2));
    EXPECT_THAT(Showing("Lock"), ElementsAre(3, 4));
    // Lane 3 is due at wave 7, but that is also the last wave, so it stays shut.
    CheckAtWave(7);
    EXPECT_THAT(OpenLanes(), ElementsAre(0, 1, 2));
}

TEST_F(LockChapterTest, TapOnALock_SaysWhenItOpens) {
    StartBattle();
    for (const auto& [lane, message] : {std::pair{3, "Opens after wave 7"}, {4, "Opens in a later chapter"}}) {
        // Pressing and releasing at the same point is a tap. Lane 4 is due after the last wave,
        // hence the other message.
        Drag(At(1, lane), At(1, lane));
        const auto* toast = Engine::World::Get().FindFirst<Core::UIToast_Message>();
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->GetObject().GetComponentInChildren<Engine::Text>()->GetText(), message);
    }
}

TEST_F(LockChapterTest, LaterChapter_HasTheOtherArt) {
    WriteTemplate(Database::S()->Chapter().chapterTable[2].MapPrefab, R"({"extends": "Map/Battlefield"})");
    Player().ChapterBag.CurrentChapter = 2;
    StartBattle();
    EXPECT_FLOAT_EQ(Part(0, "Lock").Position().x, -3.14f);
    Mode().CurrentWave->SetValue(1);
    // No check is delivered here: the pick itself sets off the unlocking of lane 0, due at wave 1.
    Pick(0);
    EXPECT_EQ(Part(0, "Lock").RequireComponent<Engine::SkeletonAnimation>().State().Current()->Name(), "Unlock_4");
    Wait(UnlockSeconds);
    EXPECT_THAT(OpenCells(), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(LockChapterTest, ChapterWithoutARow_IsLoggedAndPlayedWithoutLocks) {
    Player().ChapterBag.CurrentChapter = 1;
    StartBattle();
    ExpectError("no row for chapter 1");
    EXPECT_THAT(OpenCells(), ElementsAre(0, 1, 2, 3, 4));
}

} // namespace
