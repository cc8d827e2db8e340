/*
 * Exercises the movement component of a bare actor: moving by a direction, moving to a point, the
 * bounds, and the two locks. Each test builds its mover from JSON and calls the movement directly,
 * so distances follow from one sixtieth of a second per call. The picture's scale shows which way
 * the actor faces.
 */
#include "support/BattleTest.h"

using Engine::Vec2;

namespace {

class MovementTest : public BattleTest {
protected:
    /// Bounded by 1 on every side. Each move is a sixtieth of a second's way.
    IMovement& MakeMover(std::string_view fields = "") {
        // The fields are pasted in front of "movementBound", so they must be empty or end with a
        // comma. The picture's scale of 2 shows that mirroring changes the sign and keeps the
        // size.
        m_Actor = Make(fmt::format(R"({{"Actor": {{"graphicTrans": "Graphic"}},
            "Movement": {{{} "movementBound": {{"xLow": -1, "xHigh": 1, "yLow": -1, "yHigh": 1}}}},
            "children": {{"Graphic": {{"scale": 2}}}}}})",
                                   fields))
                      .RequireComponent<Actor>();
        Step();
        return m_Actor->Movement();
    }

    Engine::Ref<Actor> m_Actor;
};

TEST_F(MovementTest, MoveDirection_ScalesWithItsLengthMirrorsThePictureAndStopsAtTheBound) {
    IMovement& movement = MakeMover();

    EXPECT_TRUE(movement.MoveDirection({-2, 0}, 6));
    // The direction is not normalised: length 2 times speed 6 over 60 gives 0.2.
    EXPECT_FLOAT_EQ(m_Actor->Position().x, -0.2f);
    EXPECT_TRUE(movement.IsMoving());
    EXPECT_EQ(m_Actor->GraphicTrans().LocalScale(), Vec2(-2, 2));
    EXPECT_FLOAT_EQ(m_Actor->FrontPosition().x, -0.7f);
    EXPECT_FALSE(movement.ReachBound());

    movement.MoveDirection({-1, 0}, 600);
    // The move would cover 10 units and is cut off at the bound.
    EXPECT_EQ(m_Actor->Position(), Vec2(-1, 0));
    EXPECT_TRUE(movement.ReachBoundLeft());

    movement.SetUsingVerticalBound(false);
    movement.MoveDirection({0, 1}, 180);
    EXPECT_FLOAT_EQ(m_Actor->Position().y, 3);
    // With the vertical bound off the actor passes it, 180 / 60 = 3, yet the query still reports
    // the top as reached.
    EXPECT_TRUE(movement.ReachBoundTop());
    // A direction without a sideways part turns the picture back to the right.
    EXPECT_EQ(m_Actor->GraphicTrans().LocalScale(), Vec2(2, 2));
}

TEST_F(MovementTest, MoveTo_ArrivesWithoutOvershootingAndNeverReachesAPointOutside) {
    IMovement& movement = MakeMover();
    movement.SetSpeed(18);

    EXPECT_TRUE(movement.MoveTo({0.5f, 0}));
    EXPECT_FLOAT_EQ(m_Actor->Position().x, 0.3f);
    EXPECT_TRUE(movement.MoveTo({0.5f, 0}));
    // A move covers 18 / 60 = 0.3, but just 0.2 is left, so the second one lands exactly on the
    // point.
    EXPECT_EQ(m_Actor->Position(), Vec2(0.5f, 0));
    // A distance of 0.005 already counts as arrived, and no move is made.
    EXPECT_FALSE(movement.MoveTo({0.505f, 0}));

    for (int move = 0; move < 10; ++move) {
        // The target beyond the bound is never reached, so the call goes on reporting movement
        // while the actor stands at -1.
        EXPECT_TRUE(movement.MoveTo({-5, 0}));
    }
    EXPECT_EQ(m_Actor->Position(), Vec2(-1, 0));
}

TEST_F(MovementTest, EachLock_HoldsOnlyItsOwnHalf) {
    IMovement& rooted = MakeMover(R"("lockMovement": true,)");
    EXPECT_FALSE(rooted.MoveDirection({1, 0}, 1));
    EXPECT_FALSE(rooted.MoveTo({1, 0}, 1));
    rooted.LookAt({-3, 0});
    EXPECT_EQ(rooted.FacingDirection(), Vec2(-1, 0));
    rooted.FlipFacingDirection();
    // Rooted feet do not stop turning: LookAt faced it left, and the flip brings it back to the
    // right.
    EXPECT_EQ(m_Actor->GraphicTrans().LocalScale(), Vec2(2, 2));

    // MakeMover replaces m_Actor, so the checks from here on concern the second actor.
    IMovement& staring = MakeMover(R"("lockFacingDirection": true,)");
    EXPECT_TRUE(staring.MoveDirection({-1, 0}, 1));
    staring.FlipFacingDirection();
    EXPECT_EQ(staring.DirectionSign(), 1);
    EXPECT_EQ(m_Actor->GraphicTrans().LocalScale(), Vec2(2, 2));
}

} // namespace
