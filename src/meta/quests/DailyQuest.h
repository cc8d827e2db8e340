#pragma once

#include "meta/quests/SingleQuest.h"

/// One of the day's tasks. Its record is wiped by the first load after midnight, UTC.
class DailyQuest final : public SingleQuest {
public:
    void Init() override;

    const DailyQuestData& DataQuest() const { return static_cast<const DailyQuestData&>(Row()); }

    /// Also queues `DailyQuestGoalCompleteEventArgs`.
    void OnComplete(int trackerIndex, float value) override;
};
