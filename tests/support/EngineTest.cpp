/*
 * Runs an engine inside a test and checks what it logs. `Start` builds the runtime from the
 * fixture's folders, seed and clock, which outlive it, so `Restart` finds the same files. `Record`
 * receives the log, and the destructor checks the errors that `ExpectError` has not taken.
 */
#include "support/EngineTest.h"

#include "engine/assets/Content.h"
#include "engine/services/ServiceQueue.h"
#include "engine/time/TrustedClock.h"

#include <thread>

EngineTest::EngineTest() {
    // Before `Start`, so that errors logged while the runtime starts count too.
    Engine::Log::OnMessage().Add({this, &EngineTest::Record});
    Start();
}

EngineTest::~EngineTest() {
    // Quits first, so that errors logged during shutdown are still checked.
    Quit();
    EXPECT_THAT(m_Errors, testing::IsEmpty()) << "errors were logged";
}

void EngineTest::Start() {
    Engine::Log::SetEnabled(true);
    m_Runtime.emplace(Engine::RuntimeConfig{
        .contentFolders = {m_Content.Path(), Engine::InstallFolder() + "/content"},
        .dataFolder = m_Data.Path(),
        .seed = m_Seed,
        .clockStart = m_ClockStart,
    });
}

void EngineTest::Quit() {
    if (m_Runtime) {
        // Read while the runtime still exists. After a second `Quit` the time of the first one
        // stands.
        m_ClockStart = Engine::TrustedClock::UtcNow();
    }
    m_Runtime.reset();
}

void EngineTest::Restart() {
    Quit();
    Start();
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        TheRuntime().Step(FrameTime);
    }
}

void EngineTest::Wait(float realSeconds) {
    // At 60 frames a second, 0.3 seconds is 18 frames.
    Step(Engine::RoundToInt(realSeconds / FrameTime));
}

void EngineTest::AwaitServices() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (Step(); !Engine::ServiceQueue::Get().IsEmpty(); Step()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "a service has not answered";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Engine::Object& EngineTest::Make(std::string_view json, const Engine::Placement& placement) {
    // The counter gives each text its own file: "Made1/Root", then "Made2/Root".
    const std::string path = fmt::format("Made{}/Root", ++m_TemplatesMade);
    WriteContent("templates/" + path + ".json", json);
    return Engine::Instantiate(Engine::Template<>::Load(path), placement);
}

void EngineTest::ExpectError(std::string_view text) {
    // Returns here when the list is empty, since `front` and `erase` need an element.
    ASSERT_FALSE(m_Errors.empty()) << "no error was logged; expected " << text;
    EXPECT_THAT(m_Errors.front(), testing::HasSubstr(std::string(text)));
    m_Errors.erase(m_Errors.begin());
}

void EngineTest::Record(const Engine::Log::Message& message) {
    m_Lines.push_back(Engine::Log::ToLine(message));
    if (message.IsError()) {
        m_Errors.push_back(m_Lines.back());
    }
}
