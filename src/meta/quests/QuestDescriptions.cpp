/*
 * Turns a row's goal and param into the values that fill its description, and prints them for the
 * log.
 */
#include "meta/quests/QuestDescriptions.h"

#include "framework/text/StringExtension.h"

std::vector<std::string> BaseQuestDescription::ParamsFor(int goal, std::string_view param) const {
    std::vector<std::string> values;
    if (m_Form != DescriptionForm::OnlyGoal) {
        values = StringExtension::Split(param, ',');
    }
    // For goal 5 and param "3,7", OnlyGoal gives 5, ExtraGoal gives 5, 3, 7 and WithoutGoal gives
    // 3, 7.
    if (m_Form != DescriptionForm::WithoutGoal) {
        values.insert(values.begin(), std::to_string(goal));
    }
    return values;
}

std::string BaseQuestDescription::ToString() const {
    std::string text = "<b>--- Quest Description ---</b>\n";
    for (const std::string& value : Params()) {
        text += fmt::format("<b>{0}</b>\n", value);
    }
    return text + "\n";
}
