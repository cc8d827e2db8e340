/*
 * Registers the classes of the game's screens, so that content can refer to them. Whole families
 * go through their own registration functions, and the battle's pop-ups, the tutorial, the
 * settings and the chests are added directly. A new component must be added here or in one of
 * those functions before content can name it.
 */
#include "ui/RegisterScreens.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "ui/battle/hud/RegisterHud.h"
#include "ui/battle/popups/UIChapter_Ability.h"
#include "ui/battle/popups/UIChapter_AbilityItem.h"
#include "ui/battle/popups/UIChapter_Alert.h"
#include "ui/battle/popups/UIChapter_NewHero.h"
#include "ui/battle/popups/UIChapter_WaveClear.h"
#include "ui/battle/popups/UIToast_Ability.h"
#include "ui/battle/results/RegisterResults.h"
#include "ui/battle/tutorial/TutorialGuide.h"
#include "ui/menu/cards/RegisterCards.h"
#include "ui/menu/chests/UIMain_Chest.h"
#include "ui/menu/chests/UIMain_ShopChest.h"
#include "ui/menu/home/RegisterHome.h"
#include "ui/menu/quests/RegisterQuestPanels.h"
#include "ui/menu/rewards/RegisterRewards.h"
#include "ui/menu/settings/UIMain_Language.h"
#include "ui/menu/settings/UIMain_Setting.h"
#include "ui/menu/shop/RegisterShop.h"

void RegisterScreensClasses(Engine::ClassRegistry& registry) {
    RegisterCardsClasses(registry);
    RegisterHudClasses(registry);
    RegisterResultsClasses(registry);
    RegisterRewardsClasses(registry);
    RegisterShopClasses(registry);
    registry.Add<UIChapter_Ability, UIChapter_AbilityItem, UIToast_Ability, UIChapter_WaveClear>();
    registry.Add<UIChapter_Alert, UIChapter_NewHero>();
    // `TutorialOverlay` and `HandTutorial` have no include of their own, so they must come in
    // through the headers above.
    registry.Add<TutorialGuide, TutorialOverlay, HandTutorial>();
    RegisterHomeClasses(registry);
    RegisterQuestPanelsClasses(registry);
    registry.Add<UIMain_Setting, UIMain_Language, UIMain_LanguageItem>();
    registry.Add<UIMain_Chest, CardReward, CurrencyReward, UIMain_ShopSilverChest, UIMain_ShopGoldenChest>();
}
