#pragma once

#include "framework/core/Constant.h"
#include "framework/events/BaseEventArgs.h"
#include "framework/types/AdType.h"
#include "framework/types/QuestStateEnum.h"
#include "framework/types/QuestType.h"

#include <string>

// Days, quests, advertisements and the tutorials.

/// The menu opens a day or more after it last said so.
struct OpenNewDayEventArgs : Core::BaseEventArgs<OpenNewDayEventArgs> {};

/// A quest is finished, or is restored from the save as finished.
struct QuestChangeStageEventArgs : Core::BaseEventArgs<QuestChangeStageEventArgs> {
    /// The id comes first, unlike the fields.
    static std::shared_ptr<QuestChangeStageEventArgs> Create(int questId, ::QuestType type, QuestStateEnum state) {
        return BaseEventArgs::Create(type, questId, state);
    }

    ::QuestType QuestType = ::QuestType::None;
    int QuestId = -1;
    QuestStateEnum QuestState = QuestStateEnum::Inactive;
};

struct DailyQuestGoalCompleteEventArgs : Core::BaseEventArgs<DailyQuestGoalCompleteEventArgs> {
    int QuestId = -1;
};

/// A rewarded advertisement has paid out, right after its screen's callback.
struct WatchAdSuccessEventArgs : Core::BaseEventArgs<WatchAdSuccessEventArgs> {
    ::AdType AdType = ::AdType::Banner;
    std::string AdPlacement;
};

struct TutorialStartTutEventArgs : Core::BaseEventArgs<TutorialStartTutEventArgs> {
    Constant::Tut tut{};
};

struct TutorialNextStepEventArgs : Core::BaseEventArgs<TutorialNextStepEventArgs> {
    int TutId = 0;
    /// The new step.
    int StepId = 0;
};

struct TutorialCompleteTutEventArgs : Core::BaseEventArgs<TutorialCompleteTutEventArgs> {
    Constant::Tut tut{};
};
