/*
 * Tests the HTTP client against a small server on this machine, and then the remote configuration
 * that is built on it. The two helpers of the fixture start a request, wait for the services to
 * finish and hand back the result, so the tests read as if requests were synchronous. Replies are
 * set on the server by path, before the request that needs them.
 */
#include "engine/services/LocalServices.h"
#include "engine/services/RemoteConfiguration.h"
#include "engine/services/http/HttpClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using FetchStatus = RemoteConfiguration::FetchStatus;
using testing::ElementsAre;

class HttpTest : public EngineTest {
protected:
    // Also checks the contract for callbacks with every request: the answer never comes from
    // within the call, and it comes exactly once. The callback refers to a local vector, so the
    // wait has to end before this returns.
    HttpResponse Fetch(const HttpRequest& request) {
        std::vector<HttpResponse> responses;
        HttpClient::Get().Fetch(request, Unowned([&](const HttpResponse& response) { responses.push_back(response); }));
        EXPECT_TRUE(responses.empty());
        AwaitServices();
        EXPECT_EQ(responses.size(), 1U);
        return responses.at(0);
    }

    // Fetches over three known defaults and activates the result. Before the activation "real"
    // must still be its default 1, whatever the server sent.
    RemoteConfiguration& FetchConfiguration(std::string address) {
        InstallLocalServices({.remoteConfigurationAddress = std::move(address)});
        RemoteConfiguration& remote = RemoteConfiguration::Get();
        bool isFinished = false;
        remote.SetDefaults({{"kept", 7}, {"real", 1}, {"junk", 1}}, nullptr);
        remote.Fetch(Unowned([&] { isFinished = true; }));
        AwaitServices();
        EXPECT_TRUE(isFinished);
        EXPECT_EQ(remote.Number("real"), 1.0) << "fetched values count only once activated";
        remote.Activate(nullptr);
        return remote;
    }

    LoopbackServer m_Server;
};

TEST_F(HttpTest, GoodReply_ArrivesAfterAnEscapedQueryAndARedirection) {
    // The reply has exactly the 8 bytes the request allows, so the limit itself is still within
    // bounds. As the address already has a query, the new parameters are joined with "&", and the
    // redirected request arrives without them. Letter case is ignored because the hex digits of an
    // escape may be written either way.
    m_Server.Reply("/old", 302, "moved", "Location: /new\r\n");
    m_Server.Reply("/new", 200, "12345678");
    const HttpResponse response =
        Fetch({.address = m_Server.Address("/old?v=1"), .query = {{"a b", "x&y=/#é"}, {"empty", ""}}, .sizeLimit = 8});

    EXPECT_TRUE(response.IsSuccess()) << response.error;
    EXPECT_EQ(response.body, "12345678");
    EXPECT_THAT(m_Server.Requests(),
                ElementsAre(testing::StrCaseEq("/old?v=1&a%20b=x%26y%3D%2F%23%C3%A9&empty="), "/new"));
}

TEST_F(HttpTest, EachFailure_IsToldApartAndQuotesNoAddress) {
    m_Server.Reply("/error", 503, "busy");
    // One byte more than the limit of 100 used below.
    m_Server.Reply("/large", 200, std::string(101, 'x'));
    // A redirection must not lead from the network to a local file. It ends as a failed
    // connection, whereas a file address given directly is refused as a bad address.
    m_Server.Reply("/to-file", 302, "", "Location: file:///etc/passwd\r\n");
    m_Server.Reply("/loop", 302, "", "Location: /loop\r\n");
    // Promises 50 bytes and sends 4, which must not pass for a complete reply.
    m_Server.ReplyRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf");
    const std::pair<std::string, HttpFailure> cases[] = {
        {m_Server.Address("/error"), HttpFailure::Status},
        {m_Server.Address("/large"), HttpFailure::TooLarge},
        {m_Server.Address("/to-file"), HttpFailure::Connection},
        {m_Server.Address("/loop"), HttpFailure::Connection},
        {m_Server.Address("/cut"), HttpFailure::Connection},
        {"http://127.0.0.1:1/", HttpFailure::Connection},
        {"file:///etc/passwd", HttpFailure::BadAddress},
        {"127.0.0.1/no-scheme", HttpFailure::BadAddress},
        {"", HttpFailure::NoAddress},
    };
    for (const auto& [address, failure] : cases) {
        const HttpResponse response = Fetch({.address = address, .query = {{"key", "secret"}}, .sizeLimit = 100});
        EXPECT_EQ(response.failure, failure) << address << ": " << response.error;
        // The query value stands for something private: whatever the failure, the message says
        // something but does not repeat it.
        EXPECT_THAT(response.error, AllOf(Not(testing::IsEmpty()), Not(testing::HasSubstr("secret"))));
    }
    EXPECT_EQ(Fetch({.address = m_Server.Address("/silent"), .timeout = 100ms}).failure, HttpFailure::TimedOut);
}

TEST_F(HttpTest, SilentServer_HoldsUpNeitherOtherRequestsNorTheQuit) {
    m_Server.Reply("/quick", 200, "");
    bool isQuickAnswered = false;
    // With a timeout of 24 hours this request cannot end by itself during the test. The restart
    // has to abandon it, and its callback turns a late answer into a failure.
    HttpClient::Get().Fetch({.address = m_Server.Address("/silent"), .timeout = 24h},
                            [](const HttpResponse&) { ADD_FAILURE() << "an abandoned request was answered"; });
    HttpClient::Get().Fetch({.address = m_Server.Address("/quick")},
                            Unowned([&](const HttpResponse&) { isQuickAnswered = true; }));
    while (!isQuickAnswered) {
        Step();
    }
    Restart();
    // Gives an answer that was wrongly kept a chance to be delivered.
    Step();
}

TEST_F(HttpTest, RemoteConfiguration_LaysTheServersNumbersOverTheDefaults) {
    m_Server.Reply("/config", 200,
                   R"({"real": 2.9, "text": "-3", "huge": 1e20, "junk": "3x", "nan": "nan", "flag": true})");
    const RemoteConfiguration& remote = FetchConfiguration(m_Server.Address("/config"));

    EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::Success);
    EXPECT_EQ(remote.Number("kept"), 7.0);
    EXPECT_EQ(remote.Number("real"), 2.9);
    EXPECT_EQ(remote.Number("text"), -3.0);
    EXPECT_EQ(remote.Number("huge"), 1e20);
    // A value that is no number still displaces the default: "junk" was 1 and now has none. Text
    // counts only if all of it is a finite number, so "-3" is read but "3x" and "nan" are not.
    for (const char* key : {"junk", "nan", "flag", "unknown"}) {
        EXPECT_EQ(remote.Number(key), std::nullopt) << key;
    }
}

TEST_F(HttpTest, RemoteConfiguration_KeepsItsDefaultsWhenTheFetchFails) {
    // Having no address counts as a failed fetch, yet not as one worth a line in the log.
    EXPECT_EQ(FetchConfiguration("").LastFetchStatus(), FetchStatus::Failure);
    EXPECT_THAT(LogLines(), testing::IsEmpty());

    // The first body would be valid, but its status rules it out. The last one nests 100,000
    // arrays, deep enough to exhaust the stack of a parser that calls itself for each level.
    const std::pair<int, std::string> replies[] = {
        {500, R"({"real": 2})"}, {200, "<html>"}, {200, "null"}, {200, ""}, {200, std::string(100'000, '[')}};
    for (const auto& [status, body] : replies) {
        m_Server.Reply("/config", status, body);
        const RemoteConfiguration& remote = FetchConfiguration(m_Server.Address("/config"));
        EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::Failure);
        EXPECT_EQ(remote.Number("real"), 1.0);
    }
}

} // namespace
} // namespace Engine
