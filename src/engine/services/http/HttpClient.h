#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Facility.h"
#include "engine/services/http/HttpMessages.h"

#include <atomic>
#include <future>
#include <memory>

namespace Engine {

/// Each request runs on a thread of its own, and so does the loading of the HTTP library at the first one.
class HttpClient : public Facility<HttpClient> {
public:
    /// Abandons the open requests. It gives their threads a moment to leave, and never waits for the network.
    ~HttpClient();

    /// A GET. Whatever happens, the callback hears of it once, through the `ServiceQueue`.
    void Fetch(const HttpRequest& request, const Delegate<void(const HttpResponse&)>& onFinished);

private:
    std::shared_ptr<std::atomic<bool>> m_IsAbandoned = std::make_shared<std::atomic<bool>>(false);
    std::vector<std::shared_future<HttpResponse>> m_Open;
};

} // namespace Engine
