#include "engine/services/LocalServices.h"

#include "engine/assets/Content.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/ServiceQueue.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace Engine {
namespace {

using LocalServicesTest = EngineTest;
using testing::ElementsAre;

class Asker : public Component {
public:
    std::int64_t askedInFrame = 0;
    std::int64_t heardInFrame = 0;

private:
    // Asks during a start, in the middle of a frame, where a queue emptied later in the same frame
    // would answer too early.
    void OnStart() override {
        askedInFrame = Time::Frame();
        ServiceQueue::Get().Post({this, [this] { heardInFrame = Time::Frame(); }});
    }
};

TEST_F(LocalServicesTest, Result_WaitsForTheNextFrameEvenWhenAskedForAtAStart) {
    Register<Asker>();
    const Asker& asker = Object::Create("Asker").AddComponent<Asker>();
    Step(3);
    EXPECT_EQ(asker.heardInFrame, asker.askedInFrame + 1);
}

TEST_F(LocalServicesTest, Results_KeepTheirOrderPastAFaultAndAGoneListener) {
    std::vector<int> heard;
    const Delegate<void(int)> hear = Unowned([&](int result) { heard.push_back(result); });
    Scope listener;
    ServiceQueue& queue = ServiceQueue::Get();
    // Runs first but posts while results are being delivered, so its 3 has to wait for the next
    // step, behind the 1 and the 2.
    queue.Post(Unowned([&] { queue.Post(hear, 3); }));
    queue.Post(hear, 1);
    queue.Post([] { Fail("a faulty listener"); });
    // The listener is cancelled after this post and before delivery, so the 0 is never heard.
    queue.Post({listener.Token(), [&] { heard.push_back(0); }});
    queue.Post(hear, 2);
    listener.Cancel();

    Step();
    ExpectError("a faulty listener");
    EXPECT_THAT(heard, ElementsAre(1, 2));
    Step();
    EXPECT_THAT(heard, ElementsAre(1, 2, 3));
}

TEST_F(LocalServicesTest, Events_AreLinesOfJsonWithTypedParametersInOrder) {
    InstallLocalServices();
    // The quote and the line break in the text have to be escaped, or the event would no longer be
    // a single line. Numbers keep their kind: 3 is written without a fraction.
    Analytics::Get().LogEvent("gain", {{"type", "Go\"ld\n"}, {"id", 3}, {"amount", 0.5}});
    Analytics::Get().LogEvent("bare", {});
    EXPECT_EQ(ReadFile(DataFolder() + "/analytics.jsonl"),
              R"({"event":"gain","parameters":{"type":"Go\"ld\n","id":3,"amount":0.5}})"
              "\n"
              R"({"event":"bare","parameters":{}})"
              "\n");

    // An event sent before Start is not written; the file below holds only the later one.
    Attribution::Get().SendEvent("before the start", {});
    Attribution::Get().Start();
    Attribution::Get().SendEvent("impression", {{"value", ""}});
    EXPECT_EQ(ReadFile(DataFolder() + "/attribution.jsonl"), R"({"event":"impression","parameters":{"value":""}})"
                                                             "\n");
}

TEST_F(LocalServicesTest, EventFile_DropsItsOldestWholeLinesToStayWithinItsLimit) {
    InstallLocalServices({.eventFileLimit = 500});
    // Two-digit numbers keep every line at 39 bytes with its line break. Twelve lines make 468
    // bytes and a thirteenth would make 507, so the oldest have to go from number 22 on.
    for (int number = 10; number < 60; ++number) {
        Analytics::Get().LogEvent("step", {{"n", number}});
        const std::string text = ReadFile(DataFolder() + "/analytics.jsonl");
        ASSERT_LE(text.size(), 500U);
        // From number 20 on enough has been written to expect more than 200 bytes, which rules out
        // emptying the file whenever it is full.
        ASSERT_TRUE(number < 20 || text.size() > 200) << "too much was dropped";
        ASSERT_THAT(text,
                    AllOf(testing::StartsWith(R"({"event")"), testing::EndsWith(std::to_string(number) + "}}\n")));
    }
}

TEST_F(LocalServicesTest, UnwritableEventFile_WarnsOnceAndStopsNothing) {
    InstallLocalServices();
    // A folder in the place of the file makes every attempt to write fail. Two events must still
    // give only one warning.
    std::filesystem::create_directory(DataFolder() + "/analytics.jsonl");
    Analytics::Get().LogEvent("first", {});
    Analytics::Get().LogEvent("second", {});
    EXPECT_THAT(LogLines(), ElementsAre(testing::HasSubstr("analytics.jsonl")));
}

} // namespace
} // namespace Engine
