/*
 * Keeps a goal's running count and reports it to the quest, which stores it. Prepare must come
 * first, since each report goes through the quest it sets. A concrete goal then adds to the count
 * and reads its filter from the row's param.
 */
#include "meta/quests/goals/BaseQuestGoal.h"

#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "framework/text/StringExtension.h"
#include "meta/quests/Quest.h"

void BaseQuestGoal::Describe(Engine::Schema<BaseQuestGoal>& schema) {
    schema.Extends<Component>();
    schema.Field("trackerIndex", &BaseQuestGoal::m_TrackerIndex);
}

void BaseQuestGoal::Prepare(Quest& quest, int goal, std::string params, float tracker) {
    m_Quest = quest;
    m_Goal = static_cast<float>(goal);
    m_Params = std::move(params);
    m_Tracker = tracker;
}

void BaseQuestGoal::AddValueToTracker(float valueTracker) {
    m_Tracker += valueTracker;
    m_Quest->OnTrackerChanged(m_TrackerIndex, m_Tracker);
    // With a target of 3, going from 2 to 3 reports a change and a completion, and going on to 4
    // reports both again.
    if (m_Tracker < m_Goal) {
        return;
    }
    m_Success = true;
    // Subscribers run before the quest has recorded the completion.
    m_OnSuccess();
    m_Quest->OnComplete(m_TrackerIndex, m_Tracker);
}

void BaseQuestGoal::Recount(int count) {
    // Going from 2 to 5 sends three reports, 3, 4 and 5.
    while (m_Tracker < static_cast<float>(count)) {
        AddValueToTracker(1.0f);
    }
}

std::optional<int> BaseQuestGoal::IntParam(int index) const {
    const std::optional<int> value = Engine::ParseInt(Param(index));
    if (!value) {
        LogUnreadableParams();
    }
    return value;
}

std::string BaseQuestGoal::Param(int index) const {
    const std::vector<std::string> values = StringExtension::Split(m_Params, ',');
    // An index past the end gives empty text, which the callers then treat as unreadable.
    return index < std::ssize(values) ? values[index] : std::string();
}

void BaseQuestGoal::LogUnreadableParams() const {
    Engine::Log::Error("{} {}: its {} cannot read the Param {}", m_Quest->GetClass().name, m_Quest->Id(),
                       GetClass().name, Engine::Quote(m_Params));
}
