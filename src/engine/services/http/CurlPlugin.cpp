/*
 * Performs one blocking GET with libcurl and reports the outcome as an `HttpResponse`. `Get`
 * builds and checks the address, configures a transfer and lets `Perform` drive it, which can
 * break off when `isAbandoned` is set. A libcurl error then becomes an `HttpFailure`, while a
 * completed exchange is judged by its status. Handles and strings from libcurl have owners, so an
 * early return frees them too.
 */
#include "engine/services/http/CurlPlugin.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace Engine {
namespace {

constexpr long MostRedirections = 5;

/// How soon a transfer notices that it is abandoned.
constexpr int PollMilliseconds = 10;

// Pairs a libcurl handle or string with its release function. Null, which libcurl returns when it
// cannot create one, becomes an exception, so callers need no check of their own.
template <auto Release, class T>
auto Owned(T* handle) {
    if (!handle) {
        throw std::bad_alloc();
    }
    return std::unique_ptr<T, decltype(Release)>(handle, Release);
}

// The text is copied out before the temporary owner frees libcurl's buffer at the end of the
// statement.
std::string Escaped(const std::string& text) {
    return Owned<curl_free>(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()))).get();
}

std::optional<std::string> PartOf(CURLU* address, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(address, part, &text, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    return Owned<curl_free>(text).get();
}

/// With the query added. None unless it is a well-formed http or https address.
std::optional<std::string> FullAddress(const HttpRequest& request) {
    const auto address = Owned<curl_url_cleanup>(curl_url());
    // Without a flag that lets libcurl supply a scheme, an address such as "host/path" is refused.
    bool isGood = curl_url_set(address.get(), CURLUPART_URL, request.address.c_str(), 0) == CURLUE_OK;
    for (const auto& [name, value] : request.query) {
        // Escaping each side before joining keeps a separator inside a value from splitting the
        // pair: "q" and "a&b" give "q=a%26b".
        const std::string pair = Escaped(name) + '=' + Escaped(value);
        isGood = isGood && curl_url_set(address.get(), CURLUPART_QUERY, pair.c_str(), CURLU_APPENDQUERY) == CURLUE_OK;
    }
    const std::optional<std::string> scheme = PartOf(address.get(), CURLUPART_SCHEME);
    return isGood && (scheme == "http" || scheme == "https") ? PartOf(address.get(), CURLUPART_URL) : std::nullopt;
}

struct Body {
    /// Taking less than is offered ends the transfer with `CURLE_WRITE_ERROR`.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Body& body = *static_cast<Body*>(self);
        // The bytes held never exceed the limit, so the subtraction cannot wrap. With a limit of
        // 10 and 8 held, 2 more fit and 3 end the transfer.
        if (count > body.limit - body.bytes.size()) {
            return 0;
        }
        body.bytes.append(bytes, count);
        return count;
    }

    std::size_t limit;
    std::string bytes;
};

// libcurl copies the address but keeps a mere pointer to `body`, which must stay in place until
// the transfer is over.
void Configure(CURL* transfer, const std::string& address, std::chrono::milliseconds timeout, Body& body) {
    curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
    // Keeps libcurl from using signals for its timeouts, which does not go together with requests
    // on several threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // To libcurl 0 would mean for ever.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, std::max<long>(timeout.count(), 1));
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MostRedirections);
    // A request that starts with https cannot be redirected to plain http, while one that starts
    // with http may move to either.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Body::Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
}

// Uses the multi interface because it returns between steps, so the flag is looked at again after
// each short poll.
CURLcode Perform(CURL* transfer, const std::atomic<bool>& isAbandoned) {
    const auto driver = Owned<curl_multi_cleanup>(curl_multi_init());
    curl_multi_add_handle(driver.get(), transfer);
    int running = 1;
    while (!isAbandoned && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(driver.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* message = curl_multi_info_read(driver.get(), &unread);
    // No message means that the loop stopped before the transfer ended. The result is copied now
    // because the message does not survive the removal of the handle.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer);
    return result;
}

HttpResponse FailureOf(CURLcode result, const HttpRequest& request) {
    switch (result) {
    case CURLE_WRITE_ERROR:
        return {HttpFailure::TooLarge, "the reply is longer than " + std::to_string(request.sizeLimit) + " bytes"};
    case CURLE_OPERATION_TIMEDOUT:
        return {HttpFailure::TimedOut, "no whole reply within " + std::to_string(request.timeout.count()) + " ms"};
    case CURLE_PEER_FAILED_VERIFICATION: return {HttpFailure::Certificate, "the server's certificate is not trusted"};
    default: return {HttpFailure::Connection, curl_easy_strerror(result)};
    }
}

HttpResponse Get(const HttpRequest& request, const std::atomic<bool>& isAbandoned) {
    // Initialized once, even when several threads arrive together. A failure is kept and answers
    // later requests as well.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) {
        return FailureOf(started, request);
    }
    const std::optional<std::string> address = FullAddress(request);
    if (!address) {
        return {HttpFailure::BadAddress, "the address is not a well-formed http or https address"};
    }

    // Declared before the transfer, so that it is destroyed after the handle that points to it.
    Body body{request.sizeLimit};
    const auto transfer = Owned<curl_easy_cleanup>(curl_easy_init());
    Configure(transfer.get(), *address, request.timeout, body);
    if (const CURLcode result = Perform(transfer.get(), isAbandoned); result != CURLE_OK) {
        return FailureOf(result, request);
    }

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status), .body = std::move(body.bytes)};
    // Such an answer keeps its status and body beside the failure: a 404 page can still be read.
    if (status < 200 || status > 299) {
        response.failure = HttpFailure::Status;
        response.error = "the server answered with the status " + std::to_string(status);
    }
    return response;
}

} // namespace
} // namespace Engine

void EngineHttpGet(const Engine::HttpRequest& request, const std::atomic<bool>& isAbandoned,
                   Engine::HttpResponse& response) {
    response = Engine::Get(request, isAbandoned);
}
