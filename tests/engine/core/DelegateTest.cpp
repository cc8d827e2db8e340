/*
 * Checks the weak references and callbacks that objects use to reach each other. A `Ref` reads as
 * none once its `Tracked` target is gone; a `Delegate` ties a callback to such a target or to a
 * scope's token and is skipped after its end; a `Signal` delivers to a list of delegates.
 * `Counter` is the target throughout, and its `count` shows which calls arrived.
 */
#include "engine/core/Signal.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual void Greet() = 0;
};

struct Counter : Tracked, IGreeter {
    void Greet() override { ++count; }
    void Add(int amount) { count += amount; }
    void Subtract(int amount) { count -= amount; }

    int count = 0;
};

TEST(Ref, ReadsAsNoneOnceItsTargetIsGone_EvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Counter>();
    const Ref<Counter> ref = first.get();
    // `IGreeter` knows nothing of `Tracked`, yet a reference made through it must end with the
    // same object.
    const Ref<IGreeter> byInterface = static_cast<IGreeter*>(first.get());
    byInterface->Greet();
    EXPECT_EQ(ref->count, 1);

    first.reset();
    // Created only after the first is gone, so that it may take over the freed slot; the old
    // references must not find it.
    Counter second;
    const Ref<Counter> other = second;

    EXPECT_TRUE(other);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(byInterface);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THAT([&] { ref->Greet(); }, FailsWith("none"));
}

TEST(Delegate, IsEqualByTargetAndOperation) {
    using Listener = Delegate<void(int)>;
    Counter one;
    Counter two;
    const Listener lambda{&one, [](int) {}};

    EXPECT_EQ(Listener(&one, &Counter::Add), Listener(&one, &Counter::Add));
    EXPECT_NE(Listener(&one, &Counter::Add), Listener(&two, &Counter::Add));
    EXPECT_NE(Listener(&one, &Counter::Add), Listener(&one, &Counter::Subtract));
    EXPECT_EQ(lambda, Listener(lambda));
    // A copy of a lambda's delegate equals it, but one made from a second lambda does not, even
    // with the same body.
    EXPECT_NE(lambda, Listener(&one, [](int) {}));
}

TEST(Delegate, IsSkippedOnceItsLifetimeIsOver) {
    auto owner = std::make_unique<Counter>();
    Scope scope;
    const Delegate<int()> owned{owner.get(), [] { return 7; }};
    const Delegate<int()> scoped{scope.Token(), [] { return 7; }};
    EXPECT_EQ(owned() + scoped(), 14);

    owner.reset();
    scope.Cancel();

    // A skipped delegate returns the default value of its type, here 0.
    EXPECT_EQ(owned() + scoped(), 0);
    // Cancelling ends the tokens handed out before; the scope then gives out live ones again.
    EXPECT_TRUE(scope.Token().IsAlive());
}

TEST(Delegate, MayBeOverwrittenByItsOwnCallback) {
    Action action;
    std::string seen;
    action = Unowned([&, text = std::string(100, 'x')] {
        // This drops the running callback, whose captured `text` is read on the next line. The
        // callable must therefore live until its call returns.
        action = nullptr;
        seen = text;
    });
    action();
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Signal, ChangesDuringADelivery_CountFromTheNextOne) {
    Signal<int> signal;
    Counter removed;
    Counter added;
    auto destroyed = std::make_unique<Counter>();
    Signal<int>::Listener meddler;
    meddler = Unowned([&](int) {
        signal.Remove(meddler);
        signal.Remove({&removed, &Counter::Add});
        signal.Add({&added, &Counter::Add});
        destroyed.reset();
    });
    signal.Add(meddler);
    signal.Add({&removed, &Counter::Add});
    signal.Add({destroyed.get(), &Counter::Add});

    // The first delivery still reaches `removed` with 1 but not yet `added`, and skips the
    // destroyed counter. The second reaches `added` alone, with 10.
    signal(1);
    signal(10);

    EXPECT_EQ(removed.count, 1);
    EXPECT_EQ(added.count, 10);
    EXPECT_EQ(signal.Count(), 1);
}

TEST(Signal, AListenerAddedTwice_IsRemovedOneEntryAtATime) {
    Signal<int> signal;
    Counter counter;
    signal.Add({&counter, &Counter::Add});
    signal.Add({&counter, &Counter::Add});
    signal(1);
    signal.Remove({&counter, &Counter::Add});
    signal(10);
    // Two entries deliver 1 each, then the remaining one delivers 10.
    EXPECT_EQ(counter.count, 12);
}

TEST(Signal, LiveListenerCount_CoversEverySignal_AndNoSnapshotOfADelivery) {
    const int before = LiveListenerCount();
    Counter kept;
    auto gone = std::make_unique<Counter>();
    Signal<int> numbers;
    numbers.Add({&kept, &Counter::Add});
    numbers.Add({gone.get(), &Counter::Add});
    {
        Signal<> greetings;
        greetings.Add({&kept, &Counter::Greet});
        Signal<> copy = greetings;
        copy.Add(Unowned([&] { copy.Add({&kept, &Counter::Greet}); }));
        copy();
        // Two in `numbers`, one in `greetings` and three in `copy`: the copied one, the lambda,
        // and the one it added while being called. The list that this delivery ran through is not
        // counted.
        EXPECT_EQ(LiveListenerCount(), before + 2 + 1 + 3);
    }
    EXPECT_EQ(LiveListenerCount(), before + 2);
    gone.reset();
    // A listener whose target is gone stops counting without being removed.
    EXPECT_EQ(LiveListenerCount(), before + 1);
    numbers.Clear();
    EXPECT_EQ(LiveListenerCount(), before);
}

} // namespace
