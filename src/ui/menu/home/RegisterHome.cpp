/*
 * Adds the menu's component classes to the registry, the bars first and then the home screens,
 * from the full definitions that the included headers supply.
 */
#include "ui/menu/home/RegisterHome.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "ui/menu/UIMain_TabView.h"
#include "ui/menu/bars/TabItem.h"
#include "ui/menu/bars/UIComm_Stamina.h"
#include "ui/menu/bars/UIMain_TabAsset.h"
#include "ui/menu/home/UIMain.h"
#include "ui/menu/home/UIMain_Main.h"
#include "ui/menu/home/UIMain_Unlock.h"

void RegisterHomeClasses(Engine::ClassRegistry& registry) {
    registry.Add<UIMain_TabView, TabItem, UIMain_TabAsset, UIComm_Stamina>();
    registry.Add<UIMain_Main, UIMain_Unlock, UIMain>();
}
