/*
 * The stages of a quest, each of which moves the machine on to the next. Inactive and active work
 * alike: entering hooks a listener to each requirement or goal and activates it, every signal
 * rechecks the whole set, and leaving unhooks and deactivates them.
 */
#include "meta/quests/machine/QuestStates.h"

#include "framework/core/GameCore.h"
#include "framework/events/EventMgr.h"
#include "framework/events/ProgressEvents.h"
#include "meta/quests/Quest.h"
#include "meta/quests/goals/BaseQuestGoal.h"
#include "meta/quests/machine/QuestRequirement.h"

#include <algorithm>

namespace {

Quest& QuestOf(const QuestState& state) {
    // The machine must itself be a Quest; on any other the cast throws std::bad_cast.
    return dynamic_cast<Quest&>(*state.Machine());
}

} // namespace

void QuestInactiveState::OnEnter() {
    for (const auto& requirement : QuestOf(*this).Requirements()) {
        // Listen before activating, because a QuestRequirement passes inside Activate and its
        // signal would otherwise go unheard.
        requirement->OnPassed().Add({this, &QuestInactiveState::OnPassed});
        requirement->Activate();
    }
}

void QuestInactiveState::OnLeave() {
    for (const auto& requirement : QuestOf(*this).Requirements()) {
        requirement->OnPassed().Remove({this, &QuestInactiveState::OnPassed});
        requirement->Deactivate();
    }
}

void QuestInactiveState::OnPassed() {
    // With two requirements that pass at once, the first signal finds the second still open and
    // does nothing; the second signal changes the state.
    if (std::ranges::all_of(QuestOf(*this).Requirements(), &BaseQuestRequirement::Passed)) {
        Machine()->ChangeState<QuestActiveState>();
    }
}

void QuestActiveState::OnEnter() {
    for (const auto& goal : QuestOf(*this).Goals()) {
        goal->OnSuccess().Add({this, &QuestActiveState::OnSuccess});
        goal->Activate();
    }
}

void QuestActiveState::OnLeave() {
    for (const auto& goal : QuestOf(*this).Goals()) {
        goal->OnSuccess().Remove({this, &QuestActiveState::OnSuccess});
        goal->Deactivate();
    }
}

void QuestActiveState::OnSuccess() {
    if (std::ranges::all_of(QuestOf(*this).Goals(), &BaseQuestGoal::Success)) {
        Machine()->ChangeState<QuestSuccessState>();
    }
}

void QuestSuccessState::OnEnter() {
    const Quest& quest = QuestOf(*this);
    GameCore::Event().Fire(this, QuestChangeStageEventArgs::Create(quest.Id(), quest.Type(), QuestStateEnum::Success));
}
