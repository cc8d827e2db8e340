#pragma once

#include "meta/quests/AchievementQuest.h"
#include "meta/quests/DailyQuest.h"
#include "meta/quests/PlayerQuest.h"

#include <string>
#include <vector>

/// Which of a row's cells fill the placeholders of its `Desc`: `Goal`, `Goal` and then the pieces of `Param`, or only
/// those pieces.
enum class DescriptionForm { OnlyGoal, ExtraGoal, WithoutGoal };

/// Supplies the values for the sentence that describes the quest on the same object.
class BaseQuestDescription : public Engine::Component {
public:
    /// For `Engine::FormatList`. An achievement's follow its current tier.
    virtual std::vector<std::string> Params() const = 0;

    /// What `Params` would be for a row with these cells.
    std::vector<std::string> ParamsFor(int goal, std::string_view param) const;

    /// Rich text, for the log.
    std::string ToString() const;

protected:
    explicit BaseQuestDescription(DescriptionForm form) : m_Form(form) {}

private:
    DescriptionForm m_Form;
};

template <class T, DescriptionForm Form>
class QuestDescription : public BaseQuestDescription {
public:
    QuestDescription() : BaseQuestDescription(Form) {}

    const T& Quest() const { return RequireComponent<T>(); }

    std::vector<std::string> Params() const final {
        if constexpr (std::is_same_v<T, AchievementQuest>) {
            return ParamsFor(Quest().GetCurrentQuest().Goal, Quest().GetCurrentQuest().Param);
        } else {
            return ParamsFor(Quest().DataQuest().Goal, Quest().DataQuest().Param);
        }
    }

private:
    void OnValidate() const final { RequireComponent<T>(); }
};

class DailyQuestDescOnlyGoal final : public QuestDescription<DailyQuest, DescriptionForm::OnlyGoal> {};
class DailyQuestDescExtraGoal final : public QuestDescription<DailyQuest, DescriptionForm::ExtraGoal> {};
class DailyQuestDescWithoutGoal final : public QuestDescription<DailyQuest, DescriptionForm::WithoutGoal> {};

class PlayerQuestDescOnlyGoal final : public QuestDescription<PlayerQuest, DescriptionForm::OnlyGoal> {};
class PlayerQuestDescExtraGoal final : public QuestDescription<PlayerQuest, DescriptionForm::ExtraGoal> {};
class PlayerQuestDescWithoutGoal final : public QuestDescription<PlayerQuest, DescriptionForm::WithoutGoal> {};

class AchievementDescOnlyGoal final : public QuestDescription<AchievementQuest, DescriptionForm::OnlyGoal> {};
class AchievementDescExtraGoal final : public QuestDescription<AchievementQuest, DescriptionForm::ExtraGoal> {};
class AchievementDescWithoutGoal final : public QuestDescription<AchievementQuest, DescriptionForm::WithoutGoal> {};
