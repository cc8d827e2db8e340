/*
 * Checks the event bus, which either queues an event for the next drain or delivers it at once.
 * Handlers append what they hear to the fixture's list, so one list shows both the order and the
 * losses. The fixture is itself a tracked owner, so its methods can be subscribed directly;
 * lambdas without an owner are wrapped as unowned.
 */
#include "framework/events/EventMgr.h"

#include "framework/events/EconomyEvents.h"
#include "support/EngineTest.h"

using namespace Core;
using Engine::Unowned;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct KnockEventArgs : BaseEventArgs<KnockEventArgs> {
    // The default differs from each number the tests send, so hearing -1 means that the bus made
    // the event itself.
    int Count = -1;
};

struct OtherEventArgs : BaseEventArgs<OtherEventArgs> {};

class EventMgrTest : public testing::Test, public Engine::Tracked {
public:
    void OnKnock(const KnockEventArgs& knock) { m_Heard.push_back(knock.Count); }
    void OnKnockFrom(const Sent<KnockEventArgs>& knock) { m_Sender = knock.sender; }

protected:
    EventMgr m_Bus;
    std::vector<int> m_Heard;
    Sender m_Sender;
};

TEST_F(EventMgrTest, QueuedEventsArriveInOrderAtTheDrain_WithThoseThatHandlersQueue) {
    m_Bus.Fire(this, KnockEventArgs::Create(1));
    m_Bus.Fire(this, OtherEventArgs::Create());
    const auto reused = KnockEventArgs::Create(0);
    m_Bus.Fire(this, reused);
    // The queue shares the event instead of copying it, so this later change is what the handler
    // hears.
    reused->Count = 3;
    m_Bus.Subscribe(this, &EventMgrTest::OnKnock);
    m_Bus.Subscribe(this, &EventMgrTest::OnKnockFrom);
    m_Bus.Subscribe<OtherEventArgs>(Unowned([this](const OtherEventArgs&) {
        m_Bus.Fire(this, KnockEventArgs::Create(4));
        // Delivered on the spot, so 2 is heard before the 3 already queued; the 4 queued just
        // before it joins the end of the same drain.
        m_Bus.FireNow(nullptr, KnockEventArgs::Create(2));
    }));
    EXPECT_THAT(m_Heard, IsEmpty());

    m_Bus.OnUpdate();

    EXPECT_THAT(m_Heard, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(m_Sender, this);
}

TEST_F(EventMgrTest, AFailingHandlerLosesItsEvent_AndTheRestWaitsForTheNextDrain) {
    m_Bus.Subscribe<KnockEventArgs>(Unowned([](const KnockEventArgs& knock) {
        if (knock.Count == 1) {
            Engine::Fail("it broke");
        }
    }));
    m_Bus.Subscribe(this, &EventMgrTest::OnKnock);
    m_Bus.Fire(this, KnockEventArgs::Create(1));
    m_Bus.Fire(this, KnockEventArgs::Create(2));

    EXPECT_THAT([this] { m_Bus.OnUpdate(); }, FailsWith("it broke"));
    // The failing event had left the queue before its handlers ran, so only the second one
    // remains.
    EXPECT_EQ(m_Bus.EventCount(), 1);
    m_Bus.OnUpdate();
    EXPECT_THAT(m_Heard, ElementsAre(2));
}

TEST_F(EventMgrTest, ClosingDropsTheQueue_ButOnlyUnsubscribingDropsAHandler) {
    m_Bus.Subscribe(this, &EventMgrTest::OnKnock);
    m_Bus.Fire(this, KnockEventArgs::Create(1));
    m_Bus.OnClose();
    m_Bus.OnUpdate();
    // Without an event given, the bus delivers a default one.
    m_Bus.FireNow<KnockEventArgs>(this);
    EXPECT_THAT(m_Heard, ElementsAre(-1));
    EXPECT_EQ(m_Bus.EventHandlerCount(), 1);

    m_Bus.Unsubscribe(this, &EventMgrTest::OnKnock);
    EXPECT_EQ(m_Bus.EventHandlerCount(), 0);
}

TEST_F(EventMgrTest, AnEventWithAFieldNamedId_IsDeliveredLikeAnyOther) {
    m_Bus.Subscribe<UpgradeUnitSuccessEventArgs>(
        Unowned([this](const UpgradeUnitSuccessEventArgs& upgrade) { m_Heard.push_back(upgrade.Level); }));
    m_Bus.FireNow(this, UpgradeUnitSuccessEventArgs::Create("20", 3));
    EXPECT_THAT(m_Heard, ElementsAre(3));
}

TEST_F(EventMgrTest, AMissingHandlerOrEventIsRefused) {
    EXPECT_THAT([this] { m_Bus.Subscribe<KnockEventArgs>(nullptr); }, FailsWith("Event handler is invalid."));
    // The type has to be spelled out, because it can't be deduced from a null pointer.
    EXPECT_THAT([this] { m_Bus.Fire<KnockEventArgs>(this, nullptr); }, FailsWith("Event is invalid."));
    EXPECT_EQ(m_Bus.EventCount() + m_Bus.EventHandlerCount(), 0);
}

} // namespace
