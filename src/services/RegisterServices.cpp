/*
 * Adds two managers and the ad screen to the registry through which content names its classes.
 */
#include "services/RegisterServices.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "services/advertising/AdMgr.h"
#include "services/advertising/AdScreen.h"
#include "services/remote/AdjustMgr.h"

void RegisterServicesClasses(Engine::ClassRegistry& registry) {
    registry.Add<AdMgr, AdScreen, AdjustMgr>();
}
