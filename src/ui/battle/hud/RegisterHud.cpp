/*
 * Registers the battle's main screen together with the HUD components that content places in it.
 */
#include "ui/battle/hud/RegisterHud.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "ui/battle/UIChapter_Main.h"
#include "ui/battle/hud/Afterimages.h"
#include "ui/battle/hud/ConfirmationHuds.h"
#include "ui/battle/hud/StatusHuds.h"
#include "ui/battle/hud/UIChapter_BuyHud.h"
#include "ui/battle/hud/UIChapter_GetAidHud.h"
#include "ui/battle/hud/UIChapter_SellHud.h"
#include "ui/battle/hud/UIChapter_StartWaveHud.h"
#include "ui/battle/hud/UIChapter_TextStartWaveHud.h"
#include "ui/battle/hud/UIChapter_UltimateHud.h"

void RegisterHudClasses(Engine::ClassRegistry& registry) {
    registry.Add<UIChapter_Main, UIChapter_BuyHud, UIChapter_SellHud, UIChapter_GetAidHud, UIChapter_UltimateHud>();
    registry.Add<UIChapter_WaveHud, UIChapter_EnemyHud, UIChapter_HpHud, UIChapter_LevelHud, UIChapter_WoodBar>();
    // Only the two concrete questions are added. Their base, `ConfirmationHud`, leaves
    // `OnClickYes` pure virtual, so no object of it can be created.
    registry.Add<UIChapter_StartWaveHud, UIChapter_TextStartWaveHud, UIChapter_QuitHud, UIChapter_ReplayHud>();
    registry.Add<Afterimages>();
}
