/*
 * Exercises the remote configuration and the remote flags over HTTP against a server inside the
 * test. Each test scripts replies, starts a fetch, waits for the services and then compares the
 * values in use. Good replies may change values and bad ones must leave them alone. Flags from a
 * good reply are also stored, so some tests restart to see what the next run inherits.
 */
#include "engine/services/local/HttpRemoteConfiguration.h"
#include "engine/storage/Preferences.h"
#include "services/ServicesTest.h"
#include "services/remote/AdjustMgr.h"
#include "services/reporting/FirebaseMgr.h"
#include "support/LoopbackServer.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

constexpr char FlagPath[] = "/Adjust/adjust-remote.php";

class Remote : public ServicesTest {
protected:
    // The server member exists before this body runs, so its address can go into the settings. The
    // restart makes the game read them.
    Remote() {
        WriteContent("settings.json", fmt::format(R"({{"applicationId": "a game&co", "remoteConfigurationAddress": "{}",
                                      "flagServerAddress": "{}"}})",
                                                  m_Server.Address("/config"), m_Server.Address()));
        Restart();
    }

    /// The values of a run that starts with each of these keys at 7.
    std::vector<int> Synchronise(const std::vector<std::string>& keys) {
        // The 7 stands for "unchanged": a 7 in the result means that the reply did not touch the
        // key.
        std::vector<ConfigSave>& configs = Player().RemoteConfig.Configs;
        configs.clear();
        for (const std::string& key : keys) {
            configs.push_back({key, 7});
        }
        StartServices();
        AwaitServices();
        EXPECT_TRUE(App::Firebase()->IsInitialized());

        std::vector<int> values;
        std::ranges::transform(configs, std::back_inserter(values), &ConfigSave::Value);
        return values;
    }

    /// "success start sandbox", as the listener hears it.
    std::string FetchFlags() {
        std::string heard;
        AdjustRemoteConfig config;
        config.OnFetchSuccess.Add(Engine::Unowned([&heard](bool success, int start, int sandbox) {
            heard += fmt::format("{} {} {}", success, start, sandbox);
        }));
        config.Fetch();
        // The listener writes to a local and the config is local too, so the fetch has to finish
        // before this function returns.
        AwaitServices();
        return heard;
    }

    LoopbackServer m_Server;
};

} // namespace

TEST_F(Remote, GoodConfiguration_ChangesOnlyTheKeysThatTakePartAndHaveAUsableNumber) {
    // Fractions are cut towards zero: 2.9 gives 2, -0.5 gives 0 and -2147483648.5 still gives
    // INT_MIN. 2147483648 is one above INT_MAX and is refused. "3" is accepted as text and "many"
    // is not. AB_b keeps its 7 because the ab_ prefix is matched by case, while tables takes part
    // without it.
    m_Server.Reply("/config", 200, R"({"ab_a": 2.9, "tables": -0.5, "ab_text": "3", "ab_least": -2147483648.5,
                                       "AB_b": 1, "ab_word": "many", "ab_huge": 2147483648})");
    EXPECT_THAT(Synchronise({"ab_a", "tables", "ab_text", "ab_least", "AB_b", "ab_word", "ab_huge", "ab_unnamed"}),
                ElementsAre(2, 0, 3, INT_MIN, 7, 7, 7, 7));

    // Starting the services again in the same run sends no second request.
    StartServices();
    EXPECT_THAT(m_Server.Requests(), SizeIs(1));
}

TEST_F(Remote, FailedConfigurationFetch_KeepsTheSavedValues) {
    for (const auto& [status, body] : {std::pair{200, "<html>"}, {200, "[1]"}, {503, R"({"ab_a": 1})"}}) {
        m_Server.Reply("/config", status, body);
        EXPECT_THAT(Synchronise({"ab_a"}), ElementsAre(7)) << body;
        // A run fetches its configuration only once, so each reply needs a run of its own.
        Restart();
    }

    // No reply is scripted for this path, so the 200 ms timeout has to end the wait.
    Engine::RemoteConfiguration::Provide<Engine::HttpRemoteConfiguration>(
        Engine::HttpRequest{.address = m_Server.Address("/silence"), .timeout = 200ms});
    EXPECT_THAT(Synchronise({"ab_a"}), ElementsAre(7));
}

TEST_F(Remote, GoodFlagReply_IsKeptForTheNextRun) {
    m_Server.Reply(FlagPath, 200, R"({"isStart": "0"})");
    auto& manager = Make(R"({"AdjustMgr": {}})").RequireComponent<AdjustMgr>();
    Step();
    AwaitServices();
    EXPECT_FALSE(manager.RemoteConfig()->Start());
    // A flag the reply does not name is not stored.
    EXPECT_FALSE(Engine::Preferences::Has("adjust_sandbox"));
    // The space and the ampersand in the identifier are escaped; a bare & would end the
    // packageName value early.
    EXPECT_THAT(m_Server.Requests(), ElementsAre(std::string(FlagPath) + "?os=Android&packageName=a%20game%26co"));

    Restart();
    m_Server.Reply(FlagPath, 200, R"({"isSandbox": "1"})");
    // The 0 for start comes from the previous run's reply, since this one names only the sandbox
    // flag.
    EXPECT_EQ(FetchFlags(), "true 0 1");
}

TEST_F(Remote, BadFlagReply_IsAFailureThatChangesNeitherFlag) {
    // Flags have to be text, so a numeric 0 is refused. The reply with a good isStart and a bad
    // isSandbox changes neither flag: both are checked before one is applied.
    const std::pair<int, const char*> replies[] = {
        {200, "null"},
        {200, "<html>"},
        {200, "[]"},
        {200, R"({"isStart": 0})"},
        {200, R"({"isStart": "0", "isSandbox": "yes"})"},
        {404, R"({"isStart": "0"})"},
    };
    for (const auto& [status, body] : replies) {
        m_Server.Reply(FlagPath, status, body);
        EXPECT_EQ(FetchFlags(), "false 1 0") << body;
    }
    m_Server.ReplyRaw(FlagPath, "");
    EXPECT_EQ(FetchFlags(), "false 1 0");
    EXPECT_FALSE(Engine::Preferences::Has("adjust_start"));
}

TEST_F(Remote, ServerThatNeverAnswers_HoldsUpNeitherTheGameNorItsEnd) {
    StartServices();
    const auto& manager = Make(R"({"AdjustMgr": {}})").RequireComponent<AdjustMgr>();
    Wait(1.0f);
    EXPECT_TRUE(App::Firebase()->IsInitialized());
    // With no answer yet the start flag has its default of true, and Quit has to return although
    // the requests are still open.
    EXPECT_TRUE(manager.RemoteConfig()->Start());
    Quit();
}
