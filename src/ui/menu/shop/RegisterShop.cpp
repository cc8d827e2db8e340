/*
 * Registers the shop's classes with the engine in two calls: first the shop, its pack sections,
 * their cards and the stamina shop, then the offers. A new class of the shop belongs in these
 * lists.
 */
#include "ui/menu/shop/RegisterShop.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "ui/menu/offers/UIMain_IconOffer.h"
#include "ui/menu/offers/UIMain_Offer.h"
#include "ui/menu/offers/UIMain_ShopOffer.h"
#include "ui/menu/shop/PackSection.h"
#include "ui/menu/shop/UIMain_Shop.h"
#include "ui/menu/shop/UIMain_StaminaShop.h"

void RegisterShopClasses(Engine::ClassRegistry& registry) {
    registry.Add<UIMain_Shop, UIMain_ShopGem, GemPack, UIMain_ShopGold, GoldPack, UIMain_StaminaShop>();
    registry.Add<UIMain_ShopOffer, OfferPack, UIMain_Offer, UIMain_IconOffer, PlayVideo>();
}
