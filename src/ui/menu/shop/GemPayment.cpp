/*
 * Charges gems for a purchase, checking the wallet first and subtracting only when it holds the
 * price. Callers must grant their goods on true alone, for by then the gems are gone.
 */
#include "ui/menu/shop/GemPayment.h"

#include "framework/core/GameCore.h"
#include "framework/text/CurrencyExtension.h"
#include "framework/views/UIMgr.h"
#include "framework/widgets/UIToast_Message.h"
#include "player/save/GameData.h"

bool TryPayGems(int price) {
    CurrencyBagSave& wallet = GameData::S()->CurrencyBag;
    if (!wallet.HasEnough(CurrencyType::Gem, static_cast<float>(price))) {
        GameCore::UI().ForceShow<Core::UIToast_Message>(nullptr, {CurrencyExtension::NotEnough(CurrencyType::Gem)});
        return false;
    }
    wallet.SubtractAmount(CurrencyType::Gem, static_cast<float>(price));
    return true;
}
