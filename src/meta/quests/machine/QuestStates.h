#pragma once

#include "meta/quests/machine/QuestMachine.h"

/// Waits until all of the quest's requirements have passed. A quest without any waits for good.
class QuestInactiveState final : public QuestState {
public:
    void OnEnter() override;
    void OnLeave() override;

private:
    void OnPassed();
};

/// The goals listen, until all of them have succeeded.
class QuestActiveState final : public QuestState {
public:
    void OnEnter() override;
    void OnLeave() override;

private:
    void OnSuccess();
};

/// Queues `QuestChangeStageEventArgs` at every entry, so a finished quest announces itself in each new scene.
class QuestSuccessState final : public QuestState {
public:
    void OnEnter() override;
};

/// Only a save leads here, and nothing leads out.
class QuestFailState final : public QuestState {};
