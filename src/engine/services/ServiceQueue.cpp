/*
 * Keeps results until a later frame and delivers them in two passes: what is due first leaves the
 * queue, then runs, so a callback may post again without disturbing the list being walked.
 */
#include "engine/services/ServiceQueue.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace Engine {

void ServiceQueue::PostWhen(std::function<bool()> isReady, Action deliver) {
    m_Waiting.push_back({Time::Frame(), std::move(isReady), std::move(deliver)});
}

void ServiceQueue::Deliver() {
    std::vector<Action> due;
    std::erase_if(m_Waiting, [&](const Entry& entry) {
        const bool isDue = entry.postedInFrame < Time::Frame() && (!entry.isReady || entry.isReady());
        if (isDue) {
            due.push_back(entry.deliver);
        }
        return isDue;
    });
    for (const Action& deliver : due) {
        Guarded(deliver, [] { return "a service's result"; });
    }
}

} // namespace Engine
