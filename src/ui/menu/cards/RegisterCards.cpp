/*
 * Registers the view of the card tab and its component classes in one call; CollectCard's
 * definition comes in through UIMain_Manage.h.
 */
#include "ui/menu/cards/RegisterCards.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "ui/menu/cards/AttributeActor.h"
#include "ui/menu/cards/BattleCard.h"
#include "ui/menu/cards/DetailCard.h"
#include "ui/menu/cards/SelectCard.h"
#include "ui/menu/cards/UIMain_Manage.h"

void RegisterCardsClasses(Engine::ClassRegistry& registry) {
    registry.Add<UIMain_Manage, CollectCard, BattleCard, SelectCard, DetailCard, AttributeActor>();
}
