/*
 * Picks the goal of a quest that is in progress, puts the record back to its start and writes it
 * out as text. The goals stay in place throughout, since they are matched by position.
 */
#include "player/records/quests/QuestSave.h"

#include "engine/core/Error.h"

#include <algorithm>

QuestGoalSave* QuestSave::GetGoal() {
    if (Goals.empty()) {
        return nullptr;
    }
    // The search runs from the back: if only goal 0 of three is complete, it finds goal 2 and not
    // goal 1.
    const auto open = std::ranges::find(Goals.rbegin(), Goals.rend(), false, &QuestGoalSave::Complete);
    return open != Goals.rend() ? &*open : &Goals.back();
}

QuestGoalSave* QuestSave::GetGoal(int index) {
    if (Goals.empty()) {
        return nullptr;
    }
    if (index < 0 || index >= std::ssize(Goals)) {
        Engine::Fail("the record of quest {} has no goal {}", Id, index);
    }
    return &Goals[index];
}

void QuestSave::Reset() {
    ReceiveReward = false;
    State = QuestStateEnum::Inactive;
    for (QuestGoalSave& goal : Goals) {
        // Members that are not named here take their defaults, so `Tracker` becomes 0 and
        // `Complete` false.
        goal = {.Received = goal.Received};
    }
}

std::string QuestSave::ToString() const {
    std::string text = fmt::format("<b>Id:</b> {} <b>ReceiveReward:</b> {} <b>State:</b> {}", Id, ReceiveReward,
                                   Engine::EnumName(State).value_or("unknown"));
    for (const QuestGoalSave& goal : Goals) {
        text += fmt::format("\n<b>Tracker:</b> {} <b>Complete:</b> {}", goal.Tracker, goal.Complete);
    }
    return text;
}
