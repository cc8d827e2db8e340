#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on 127.0.0.1. A request for a path without a reply is accepted and never answered.
/// `EngineTest::AwaitServices` steps until the game has heard.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>" and the path.
    std::string Address(std::string_view path = "") const;

    /// Whatever the query. `headers` are whole lines, each ending in "\r\n".
    void Reply(const std::string& path, int status, std::string_view body, std::string_view headers = "");

    /// Sends just these bytes and hangs up.
    void ReplyRaw(const std::string& path, std::string bytes);

    /// The path and query of every request so far, as sent.
    std::vector<std::string> Requests() const;

private:
    void Serve();

    /// False when there is no reply.
    bool Answer(int connection);

    int m_Listener = -1;
    int m_Port = 0;
    mutable std::mutex m_Mutex;
    std::map<std::string, std::string> m_Replies;
    std::vector<std::string> m_Requests;
    std::thread m_Thread;
};
