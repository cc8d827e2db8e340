/*
 * Checks the values a tween sets frame by frame, and how it ends: by completing, by Kill, with its
 * owner or lifetime, or by an exception. The fixture steps frames of a tenth of a second and
 * collects values in one list and letters from callbacks in a string, so a test can compare both
 * what happened and in which order. Later tests put tweens into sequences, which play them on a
 * clock of their own.
 */
#include "engine/tween/Tween.h"

#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

namespace {

class Veil final : public Component {
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }

private:
    // Starts below 1, so that halfway to 0 is 0.4 and shows that a fade begins at the current
    // alpha.
    float m_Alpha = 0.8f;
};

class TweenTest : public EngineTest {
protected:
    /// Frames of a tenth of a second.
    void Tenths(int count) {
        for (int frame = 0; frame < count; ++frame) {
            TheRuntime().Step(0.1f);
        }
    }

    // Unlike Tween::Count, which tells how many tweens are running, this starts one that records
    // its values.
    Tween Count(float seconds) {
        return Tween::Value(&object, 0.0f, 1.0f, seconds, [this](float value) { values.push_back(value); });
    }

    Action Note(char letter) {
        // Bound to the fixture and not to the object, so that the object's end alone does not
        // silence the note.
        return {this, [this, letter] { notes += letter; }};
    }

    static auto Are(std::vector<float> expected) { return Pointwise(FloatNear(1e-4f), std::move(expected)); }

    Object& object = Object::Create("Thing");
    std::vector<float> values;
    std::string notes;
};

TEST_F(TweenTest, SettingsShapeTheValuesAndItCompletesOnce) {
    // With a delay of 0.25 s and a length of 0.2 s, the third frame is 0.05 s into the tween and
    // gives 0.25. In the yoyo the third frame is 0.05 s into the way back: 1 - 0.05 / 0.25 = 0.8.
    const struct {
        const char* name;
        std::function<Tween()> make;
        std::vector<float> expected;
    } cases[] = {
        {"plain", [&] { return Count(0.4f); }, {0.25f, 0.5f, 0.75f, 1.0f}},
        {"no time", [&] { return Count(0.0f); }, {1.0f}},
        {"ease", [&] { return Count(0.2f).SetEase(Ease::InQuad); }, {0.25f, 1.0f}},
        {"delay", [&] { return Count(0.2f).SetDelay(0.25f); }, {0.25f, 0.75f, 1.0f}},
        {"restart", [&] { return Count(0.25f).SetLoops(2); }, {0.4f, 0.8f, 0.2f, 0.6f, 1.0f}},
        {"yoyo", [&] { return Count(0.25f).SetLoops(2, Loop::Yoyo); }, {0.4f, 0.8f, 0.8f, 0.4f, 0.0f}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        values.clear();
        notes.clear();
        test.make().OnComplete(Note('c'));
        // Creating a tween sets no value; the first one comes with the next frame.
        EXPECT_THAT(values, IsEmpty());
        Tenths(8);
        EXPECT_THAT(values, Are(test.expected));
        EXPECT_EQ(notes, "c");
        EXPECT_EQ(Tween::Count(), 0);
    }
}

TEST_F(TweenTest, OnlyRealTimeRunsAtTimeScaleZero) {
    Time::SetScale(0.0f);
    const Tween game = Tween::Scale(object, Vec2(2.0f), 0.2f);
    Veil& veil = object.AddComponent<Veil>();
    Tween::Fade(veil, 0.0f, 0.2f).SetRealTime();
    Tenths(1);
    EXPECT_NEAR(veil.Alpha(), 0.4f, 1e-4f);
    EXPECT_EQ(object.LocalScale(), Vec2(1.0f));
    EXPECT_TRUE(game.IsPlaying());
}

TEST_F(TweenTest, AMoveStartsFromWhereTheObjectIsAfterItsDelay) {
    Tween::MoveAtSpeed(object, {5.0f, 0.0f}, 10.0f).SetDelay(0.2f).OnComplete(Note('c'));
    Tenths(1);
    object.SetPosition({3.0f, 0.0f});
    Tenths(2);
    // The way is measured when the delay is over: 2 units at speed 10 take 0.2 s, and 0.1 s of
    // that brings x from 3 to 4.
    EXPECT_NEAR(object.Position().x, 4.0f, 1e-4f);
    Tenths(1);
    EXPECT_EQ(object.Position().x, 5.0f);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, PauseKillAndCompleteAreHarmlessOnceItHasEnded) {
    const Tween killed = Tween::Rotate(object, 90.0f, 1.0f).OnComplete(Note('k'));
    const Tween endless = Count(1.0f).SetLoops(Tween::Endless).OnComplete(Note('c'));
    Tenths(1);
    killed.Kill();
    endless.Pause();
    Tenths(3);
    EXPECT_TRUE(endless.IsActive() && !endless.IsPlaying());
    endless.Play();
    Tenths(1);
    // Even an endless tween can be completed: it jumps to its end value, hence the 1 after 0.1 and
    // 0.2.
    endless.Complete();
    for (const Tween& stale : {killed, endless, Tween()}) {
        stale.SetEase(Ease::Step).Play();
        stale.Complete();
        EXPECT_FALSE(stale.IsActive());
    }
    EXPECT_THAT(values, Are({0.1f, 0.2f, 1.0f}));
    EXPECT_NEAR(object.LocalRotation(), 9.0f, 1e-3f);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, ACompletionMayKillItsTweenAndStartOneThatWaitsForTheNextFrame) {
    // Declared before the tween is made, so that the completion can capture it by reference and
    // put the new tween into it.
    Tween tween;
    tween = Tween::Scale(object, Vec2(2.0f), 0.0f).OnComplete(Unowned([&] {
        tween.Kill();
        tween = Count(0.0f);
    }));
    Tenths(1);
    EXPECT_THAT(values, IsEmpty());
    Tenths(1);
    EXPECT_THAT(values, ElementsAre(1.0f));
}

TEST_F(TweenTest, ItEndsWithItsOwnerOrItsLifetimeWithoutCompleting) {
    const Tween lasting = Tween::Move(object, Vec2(1.0f), 0.5f).OnComplete(Note('a'));
    const Tween brief = Count(0.5f).SetLifetime(object.WhileActive()).OnComplete(Note('b'));
    object.SetActive(false);
    EXPECT_TRUE(lasting.IsActive() && !brief.IsActive());
    Destroy(object);
    // Runs past the 0.5 s of both tweens, so that a completion would have been noted by now.
    Tenths(8);
    EXPECT_FALSE(lasting.IsActive());
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, AnExceptionEndsThatTweenAloneAndNamesItsOwner) {
    Tween::Value(&object, 0.0f, 1.0f, 1.0f, [](float) { Fail("broken"); });
    Count(0.2f);
    Tenths(2);
    ExpectError("Thing: broken");
    EXPECT_THAT(values, Are({0.5f, 1.0f}));
}

// Takes its parameters by value, because they must outlive the call that starts the coroutine.
Routine AwaitThen(Tween tween, Action action) {
    co_await tween;
    action();
}

TEST_F(TweenTest, ARoutineGoesOnWhenItsTweenEndsInAnyWay) {
    const Tween killed = Count(9.0f);
    StartRoutine(UntilDestroyed(), AwaitThen(Count(0.2f), Note('c')));
    StartRoutine(UntilDestroyed(), AwaitThen(killed, Note('k')));
    StartRoutine(UntilDestroyed(), AwaitThen(Tween(), Note('e')));
    Tenths(1);
    EXPECT_EQ(notes, "e");
    killed.Kill();
    Tenths(1);
    EXPECT_EQ(notes, "eck");
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnOnItsOwnClock) {
    Time::SetScale(0.0f);
    // The move and the joined count both start at 0 and the count is the longer, so the interval
    // runs from 0.4 to 0.5 s, where b is called. The second move starts from x = 2 and ends at 0.7
    // s. With a dot after each frame, i falls in the first, a in the second, b in the fifth and z
    // in the seventh.
    Sequence(&object)
        .Append(Tween::Move(object, {2.0f, 0.0f}, 0.2f).OnComplete(Note('a')))
        .Join(Count(0.4f))
        .AppendInterval(0.1f)
        .AppendCallback(Note('b'))
        .Append(Tween::LocalMove(object, {4.0f, 0.0f}, 0.2f))
        .InsertCallback(0.1f, Note('i'))
        .SetRealTime()
        .OnComplete(Note('z'));
    // The parts now belong to the sequence and are not counted on their own.
    EXPECT_EQ(Tween::Count(), 1);
    std::vector<float> places;
    for (int frame = 0; frame < 7; ++frame) {
        Tenths(1);
        places.push_back(object.Position().x);
        notes += '.';
    }
    EXPECT_THAT(places, Are({1.0f, 2.0f, 2.0f, 2.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_THAT(values, Are({0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(notes, "i.a...b..z.");
}

TEST_F(TweenTest, ALoopingSequenceLosesNoCallbackInALongFrameAndAYoyoComesHome) {
    // Three loops of 0.02 s fit into one frame of 0.1 s, so all six callbacks are due in it.
    Sequence(&object).AppendCallback(Note('a')).AppendInterval(0.02f).AppendCallback(Note('b')).SetLoops(3);
    Sequence(&object)
        .Append(Tween::Move(object, {1.0f, 0.0f}, 0.15f))
        .Append(Tween::Move(object, {1.0f, 1.0f}, 0.15f))
        .SetLoops(2, Loop::Yoyo);
    Tenths(1);
    EXPECT_EQ(notes, "ababab");
    Tenths(3);
    // At 0.4 s the yoyo is 0.1 s into its way back, which is where it was at 0.2 s: 0.05 of 0.15 s
    // into the second move, a third.
    EXPECT_NEAR(object.Position().y, 1.0f / 3.0f, 1e-4f);
    Tenths(2);
    EXPECT_EQ(object.Position(), Vec2(0.0f));
}

TEST_F(TweenTest, ASequenceCanBeKilledOrCompletedFromItsOwnCallback) {
    for (const auto end : {&Tween::Kill, &Tween::Complete}) {
        const Sequence sequence(&object);
        // Kill leaves no note, while Complete also takes the appended count to its end, which
        // makes 1 the last value.
        sequence.AppendCallback(Unowned([&] { (sequence.*end)(); })).Append(Count(5.0f)).OnComplete(Note('c'));
        Tenths(1);
        EXPECT_FALSE(sequence.IsActive());
        notes += '.';
    }
    EXPECT_EQ(notes, ".c.");
    EXPECT_EQ(values.back(), 1.0f);
}

TEST_F(TweenTest, ASequenceRefusesWhatItCannotTime) {
    const Tween begun = Count(1.0f);
    Tenths(1);
    const Sequence sequence(&object);
    // The first has already run for a frame, the second has no end, the third is the sequence
    // itself, and the last has no length until it starts and knows its distance.
    for (const Tween& tween :
         {begun, Count(1.0f).SetLoops(Tween::Endless), Tween(sequence), Tween::MoveAtSpeed(object, Vec2(1.0f), 1.0f)}) {
        EXPECT_THAT([&] { sequence.Append(tween); }, FailsWith("fresh tween"));
    }
}

} // namespace
