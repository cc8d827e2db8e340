#pragma once

#include "framework/types/QuestStateEnum.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

struct QuestGoalSave {
    float Tracker = 0.0f;
    bool Complete = false;

    /// Only carried along; no rule sets or reads it.
    bool Received = false;
};
BOOST_DESCRIBE_STRUCT(QuestGoalSave, (), (Tracker, Complete, Received))

/// One player quest or daily quest.
struct QuestSave {
    /// The last goal that is not complete, or else the last of all. Null without goals.
    QuestGoalSave* GetGoal();

    /// Null without goals; otherwise an index outside the list is an `Error`.
    QuestGoalSave* GetGoal(int index);

    /// Back to inactive and unclaimed, with no progress.
    void Reset();

    /// Rich text, for the log.
    std::string ToString() const;

    int Id = 0;

    /// The reward has been claimed.
    bool ReceiveReward = false;
    QuestStateEnum State = QuestStateEnum::Inactive;

    /// In the order of the template's goals.
    std::vector<QuestGoalSave> Goals;
};
BOOST_DESCRIBE_STRUCT(QuestSave, (), (Id, ReceiveReward, State, Goals))
