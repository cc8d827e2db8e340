#pragma once

#include "meta/quests/SingleQuest.h"

/// One step of the quest line. It counts from the start, long before it is the step on show.
class PlayerQuest final : public SingleQuest {
public:
    void Init() override;

    const PlayerQuestData& DataQuest() const { return static_cast<const PlayerQuestData&>(Row()); }

    int Priority() const override { return DataQuest().Priority; }
    void OnTrackerChanged(int trackerIndex, float value) override;

    /// The goal's index and its new count, once that is in the record.
    Engine::Signal<int, float>& OnTrackerChangeValue() { return m_OnTrackerChangeValue; }

private:
    Engine::Signal<int, float> m_OnTrackerChangeValue;
};
