/*
 * Runs a quest with one target and one reward against its record. A family's Init hands the row
 * and the record to Restore, which prepares the parts and enters the saved state. After that the
 * goals write their counts and the machine its state into the record, and a claim is judged from
 * the record alone.
 */
#include "meta/quests/SingleQuest.h"

#include "meta/quests/goals/BaseQuestGoal.h"
#include "meta/quests/machine/QuestRequirement.h"
#include "meta/quests/machine/QuestStates.h"
#include "player/records/quests/QuestReward.h"

#include <algorithm>

namespace {

struct SavedState {
    QuestStateEnum value;
    const std::type_info* type;
};

// Read in both directions: from saved value to state class on restoring, and from the running
// state back to its value on each change.
constexpr SavedState SavedStates[] = {
    {QuestStateEnum::Inactive, &typeid(QuestInactiveState)},
    {QuestStateEnum::Active, &typeid(QuestActiveState)},
    {QuestStateEnum::Success, &typeid(QuestSuccessState)},
    {QuestStateEnum::Fail, &typeid(QuestFailState)},
};

} // namespace

float SingleQuest::Progress() const {
    const QuestGoalSave* goal = SaveQuest().GetGoal();
    return goal ? ProgressOf(goal->Tracker, Row().Goal) : 0.0f;
}

void SingleQuest::OnTrackerChanged(int trackerIndex, float value) {
    SavedGoal(trackerIndex).Tracker = value;
}

void SingleQuest::OnComplete(int trackerIndex, float value) {
    QuestGoalSave& goal = SavedGoal(trackerIndex);
    goal.Tracker = value;
    goal.Complete = true;
}

void SingleQuest::ReceiveRewards() {
    if (!Claimable()) {
        return;
    }
    // Set before the payout, so that a second call finds nothing claimable.
    SaveQuest().ReceiveReward = true;
    Pay(Row().LootParams);
}

void SingleQuest::Restore(const QuestRecord* row, QuestSave* save) {
    m_Data = row;
    m_Save = save;
    if (!Row().Active) {
        GetObject().SetActive(false);
        return;
    }
    // The goals need their target and count before a state can set them listening, and the
    // recorder is added before the state is entered so that it hears that change too.
    PrepareParts();
    OnChangeStage().Add({this, &SingleQuest::RecordState});
    EnterSavedState();
}

void SingleQuest::PrepareParts() {
    for (const auto& requirement : Requirements()) {
        requirement->Init(this);
    }
    for (int index = 0; const auto& goal : Goals()) {
        // Counts are read by position in the list but written back by the goal's trackerIndex, so
        // the two must agree: the second goal needs trackerIndex 1.
        goal->Prepare(*this, Row().Goal, Row().Param, SavedGoal(index++).Tracker);
    }
    for (const auto& reward : Rewards()) {
        reward->Init(this);
        reward->SetLootParams(Row().LootParams);
    }
}

void SingleQuest::EnterSavedState() {
    const auto* saved = std::ranges::find(SavedStates, SaveQuest().State, &SavedState::value);
    if (saved != std::end(SavedStates)) {
        ChangeState(*saved->type);
    }
}

void SingleQuest::RecordState(const QuestState& state) {
    const auto* saved =
        std::ranges::find_if(SavedStates, [&](const SavedState& entry) { return *entry.type == typeid(state); });
    // The match is on the exact class, so a state derived from a listed one is saved as Fail as
    // well.
    SaveQuest().State = saved == std::end(SavedStates) ? QuestStateEnum::Fail : saved->value;
}
