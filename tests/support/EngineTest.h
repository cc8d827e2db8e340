#pragma once

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/schema/ClassRegistry.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

/// A running engine without a window, on the game's content with the test's own files laid over it and with a fresh
/// data folder. An error that is logged and not taken with `ExpectError` fails the test.
class EngineTest : public testing::Test, public Engine::Tracked {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    EngineTest();
    ~EngineTest() override;

    /// Quits as closing the window would.
    void Quit();

    /// Quits, and starts anew on the same content and data folder, at the time of the quit.
    virtual void Restart();

    Engine::Runtime& TheRuntime() { return m_Runtime.value(); }

    /// The seed of the runtimes started from now on, as a launch of the game draws one.
    void SetSeed(std::uint64_t seed) { m_Seed = seed; }

    void Step(int frames = 1);
    void Wait(float realSeconds);

    /// Steps until every outside service has answered, however long a real server takes, up to a limit.
    void AwaitServices();

    template <class... Classes>
    static void Register() {
        Engine::ClassRegistry::Get().Add<Classes...>();
    }

    void WriteContent(std::string_view file, std::string_view text) const { m_Content.Write(file, text); }
    const std::string& DataFolder() const { return m_Data.Path(); }

    /// Clones a template given as JSON text. Its root is named "Root".
    Engine::Object& Make(std::string_view json, const Engine::Placement& placement = {});

    /// Takes the oldest logged error, which must contain `text`.
    void ExpectError(std::string_view text);

    /// Every message so far, as printed.
    const std::vector<std::string>& LogLines() const { return m_Lines; }

private:
    void Start();
    void Record(const Engine::Log::Message& message);

    TempFolder m_Content;
    TempFolder m_Data;
    std::vector<std::string> m_Lines;
    std::vector<std::string> m_Errors;
    int m_TemplatesMade = 0;
    Engine::DateTime m_ClockStart = Engine::RuntimeConfig().clockStart;
    std::uint64_t m_Seed = 0;
    std::optional<Engine::Runtime> m_Runtime;
};

/// Matches a callable that throws an exception whose message contains `text`.
inline auto FailsWith(std::string text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(std::move(text)));
}
