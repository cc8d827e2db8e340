/*
 * Answers HTTP requests on a thread of its own with replies that the test has set. `Serve` accepts
 * connections one at a time, and `Answer` reads the target, records it and looks up the bytes to
 * send. The mutex guards the replies and the requests, which the test's thread also uses.
 */
#include "support/LoopbackServer.h"

#include "engine/core/Error.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

namespace {

std::string ReadTarget(int connection) {
    std::string head;
    // Reads byte by byte up to the blank line that ends the head. A closed or failed connection
    // ends the loop as well, so the target may come out empty.
    for (char letter = 0; !head.ends_with("\r\n\r\n") && recv(connection, &letter, 1, 0) == 1;) {
        head += letter;
    }
    std::string method;
    std::string target;
    // "GET /a?b=1 HTTP/1.1" gives "/a?b=1".
    std::istringstream(head) >> method >> target;
    return target;
}

} // namespace

LoopbackServer::LoopbackServer() : m_Listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The developer's machine may name a proxy, which could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port stays 0, so the system picks a free one, and `getsockname` writes it back into
    // `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    if (bind(m_Listener, name, size) != 0 || listen(m_Listener, SOMAXCONN) != 0 ||
        getsockname(m_Listener, name, &size) != 0) {
        Engine::Fail("cannot listen on 127.0.0.1: {}", std::strerror(errno));
    }
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from `accept4`, which then fails and ends `Serve`. The descriptor is closed
    // only after the join, when the thread no longer uses it.
    shutdown(m_Listener, SHUT_RDWR);
    m_Thread.join();
    close(m_Listener);
}

std::string LoopbackServer::Address(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", m_Port, path);
}

void LoopbackServer::Reply(const std::string& path, int status, std::string_view body, std::string_view headers) {
    ReplyRaw(path, fmt::format("HTTP/1.1 {} Reply\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status,
                               body.size(), headers, body));
}

void LoopbackServer::ReplyRaw(const std::string& path, std::string bytes) {
    const std::scoped_lock lock(m_Mutex);
    m_Replies[path] = std::move(bytes);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Requests;
}

void LoopbackServer::Serve() {
    std::vector<int> connections;
    for (int connection = 0; (connection = accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        if (Answer(connection)) {
            close(connection);
        } else {
            // Kept open until the server stops, so that the client goes on waiting instead of
            // seeing a hang-up.
            connections.push_back(connection);
        }
    }
    for (const int unanswered : connections) {
        close(unanswered);
    }
}

bool LoopbackServer::Answer(int connection) {
    const std::string target = ReadTarget(connection);
    const std::scoped_lock lock(m_Mutex);
    // Recorded before the reply goes out, so a client that has its answer also finds its request
    // in `Requests`.
    m_Requests.push_back(target);
    // "/a?b=1" looks up "/a"; without a '?', `substr` takes the whole target.
    const auto reply = m_Replies.find(target.substr(0, target.find('?')));
    if (reply == m_Replies.end()) {
        return false;
    }
    // Without `MSG_NOSIGNAL`, a client that has already hung up would end the test program with
    // SIGPIPE.
    send(connection, reply->second.data(), reply->second.size(), MSG_NOSIGNAL);
    return true;
}
