#pragma once

#include "meta/quests/Quest.h"

#include <algorithm>

/// A manager whose quests are all on show at once, in one list.
template <std::derived_from<Quest> T>
class QuestBoard : public Engine::Component {
public:
    /// In the order of the last sort. Empty until the manager has started.
    const std::vector<Engine::Ref<T>>& ActiveQuests() const { return m_ActiveQuests; }

    bool HasClaimableQuest() const { return std::ranges::any_of(m_ActiveQuests, &T::Claimable); }
    bool IsAllComplete() const { return std::ranges::all_of(m_ActiveQuests, &T::ReceiveReward); }

    /// Claimable quests first and claimed ones last, each group by falling progress. Equals keep their order.
    void SortQuests() { std::ranges::stable_sort(m_ActiveQuests, CompareQuest); }

protected:
    std::vector<Engine::Ref<T>> m_ActiveQuests;

private:
    static int CalculateQuestPoint(const Quest& quest) {
        if (quest.Claimable()) {
            return 1;
        }
        return quest.ReceiveReward() ? -2 : -1;
    }

    static bool CompareQuest(const Engine::Ref<T>& first, const Engine::Ref<T>& second) {
        return std::pair(CalculateQuestPoint(*first), first->Progress()) >
               std::pair(CalculateQuestPoint(*second), second->Progress());
    }
};
