#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Facility.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

/// Hands the results of outside services to the game: on the main thread, in the order posted, and always in a later
/// frame than the request, before that frame's updates. Nothing arrives while the application is paused.
class ServiceQueue : public Facility<ServiceQueue> {
public:
    void Post(Action deliver) { PostWhen(nullptr, std::move(deliver)); }

    /// Calls `callback` with a copy of `results`.
    template <class... Args, class... Results>
        requires(sizeof...(Results) > 0)
    void Post(const Delegate<void(Args...)>& callback, const Results&... results) {
        Post({Lifetime::Process(), [=] { callback(results...); }});
    }

    /// For the work of another thread: waits until `isReady`, asked once a frame, and lets later results pass
    /// meanwhile.
    void PostWhen(std::function<bool()> isReady, Action deliver);

    bool IsEmpty() const { return m_Waiting.empty(); }

    /// For the `Runtime`.
    void Deliver();

private:
    struct Entry {
        std::int64_t postedInFrame;
        std::function<bool()> isReady;
        Action deliver;
    };

    std::vector<Entry> m_Waiting;
};

} // namespace Engine
