#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct HttpRequest {
    /// An http or https address. It may have a query already.
    std::string address;

    /// Names and values as they are; the client escapes them.
    std::vector<std::pair<std::string, std::string>> query;

    /// For the whole exchange, redirections included.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);

    /// The longest body to accept, in bytes.
    std::size_t sizeLimit = 1 << 20;
};

enum class HttpFailure {
    None,
    /// The address is empty, which is how the settings switch a service off.
    NoAddress,
    BadAddress,
    /// No exchange came about, or it broke off.
    Connection,
    /// The server did not prove who it is.
    Certificate,
    TimedOut,
    TooLarge,
    /// The server answered with a status outside 200 to 299.
    Status,
};

struct HttpResponse {
    bool IsSuccess() const { return failure == HttpFailure::None; }

    HttpFailure failure = HttpFailure::None;

    /// For the log. It never quotes the address, which may hold a key.
    std::string error;

    /// Both only when the server's answer came whole.
    int status = 0;
    std::string body;
};

} // namespace Engine
