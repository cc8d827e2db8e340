#include "meta/badges/NotifyMgr.h"

#include <algorithm>

void NotifyMgr::RemoveNotify(const Engine::Ref<INotifiable>& notify) {
    if (const auto found = std::ranges::find(m_AllNotifies, notify); found != m_AllNotifies.end()) {
        m_AllNotifies.erase(found);
    }
}

void NotifyMgr::ValidateAllNotifies(BaseScene& scene) const {
    // A copy, since a badge that lights up or goes out may register or remove others.
    for (const Engine::Ref<INotifiable>& notify : std::vector(m_AllNotifies)) {
        if (notify) {
            notify->Validate(scene);
        }
    }
}
