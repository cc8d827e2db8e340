/*
 * Runs each GET on a detached thread and brings the result back through the `ServiceQueue`. A
 * shared future links the two: the thread fulfils it, the queue polls and reads it, and the
 * destructor waits on it briefly.
 */
#include "engine/services/http/HttpClient.h"

#include "engine/core/SharedLibrary.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/http/CurlPlugin.h"

#include <thread>

namespace Engine {
namespace {

/// Ample for a transfer to notice that it is abandoned. A thread stuck in a name look-up is left behind.
constexpr std::chrono::milliseconds GraceAtQuit(200);

bool IsReady(const std::shared_future<HttpResponse>& response) {
    return response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// An exception becomes a connection failure here, since one that left the thread's function would
// end the program.
HttpResponse Transfer(const HttpRequest& request, const std::atomic<bool>& isAbandoned) {
    try {
        HttpResponse response;
        SharedLibrary("engine_curl").Find<decltype(EngineHttpGet)>("EngineHttpGet")(request, isAbandoned, response);
        return response;
    } catch (const std::exception& exception) {
        return {HttpFailure::Connection, exception.what()};
    }
}

} // namespace

HttpClient::~HttpClient() {
    *m_IsAbandoned = true;
    // One deadline serves all requests: three stuck threads cost 200 ms together, not 600.
    const auto deadline = std::chrono::steady_clock::now() + GraceAtQuit;
    for (const std::shared_future<HttpResponse>& response : m_Open) {
        response.wait_until(deadline);
    }
}

void HttpClient::Fetch(const HttpRequest& request, const Delegate<void(const HttpResponse&)>& onFinished) {
    if (request.address.empty()) {
        ServiceQueue::Get().Post(onFinished, HttpResponse{HttpFailure::NoAddress, "no address is set"});
        return;
    }

    std::promise<HttpResponse> promise;
    const std::shared_future<HttpResponse> response = promise.get_future();
    // The thread may outlive the client, so it owns a copy of the request and a share of the flag.
    std::thread([request, isAbandoned = m_IsAbandoned, promise = std::move(promise)]() mutable {
        promise.set_value_at_thread_exit(Transfer(request, *isAbandoned));
    }).detach();

    // Finished requests are dropped here; their queue entries hold the result themselves.
    std::erase_if(m_Open, IsReady);
    m_Open.push_back(response);
    ServiceQueue::Get().PostWhen([response] { return IsReady(response); },
                                 {Lifetime::Process(), [response, onFinished] { onFinished(response.get()); }});
}

} // namespace Engine
