/*
 * Adds the missions pop-up, its daily and achievement lists with their rows, and the separate
 * quest line view to the registry handed in.
 */
#include "ui/menu/quests/RegisterQuestPanels.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "ui/menu/quests/UIMain_Achievement.h"
#include "ui/menu/quests/UIMain_DailyQuest.h"
#include "ui/menu/quests/UIMain_Mission.h"
#include "ui/menu/quests/UIMain_PlayerQuestView.h"

void RegisterQuestPanelsClasses(Engine::ClassRegistry& registry) {
    registry.Add<UIMain_Mission, UIMain_DailyQuest, UIMain_DailyQuestRow, UIMain_Achievement, UIMain_AchievementRow>();
    registry.Add<UIMain_PlayerQuestView>();
}
