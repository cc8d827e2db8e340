/*
 * Offers stamina for gems or for a watched advertisement. OnInit reads the amounts, the price and
 * the daily limit, and OnShow writes the labels and hides the advertisement's part when none is
 * left. The gem button checks the capacity and takes the payment at once, while the other waits
 * for OnAdFinished. Both then close the view and end in CreateLootStamina.
 */
#include "ui/menu/shop/UIMain_StaminaShop.h"

#include "data/Database.h"
#include "data/settings/ConfigKey.h"
#include "engine/scene/schema/Schema.h"
#include "engine/text/Localization.h"
#include "framework/core/GameCore.h"
#include "framework/widgets/UIToast_Message.h"
#include "player/collect/CollectObjects.h"
#include "player/loot/LootMgr.h"
#include "player/save/GameData.h"
#include "services/App.h"
#include "services/advertising/AdMgr.h"
#include "ui/AdOffers.h"
#include "ui/menu/shop/GemPayment.h"

void UIMain_StaminaShop::Describe(Engine::Schema<UIMain_StaminaShop>& schema) {
    schema.Extends<UIView>();
    schema.Required("piece", &UIMain_StaminaShop::m_Piece);
    schema.Required("tmpAmount1", &UIMain_StaminaShop::m_TmpAmount1);
    schema.Required("tmpGemPrize", &UIMain_StaminaShop::m_TmpGemPrize);
    schema.Required("tmpAmount2", &UIMain_StaminaShop::m_TmpAmount2);
    schema.Required("tmpAds", &UIMain_StaminaShop::m_TmpAds);
    schema.Required("staminaAds", &UIMain_StaminaShop::m_StaminaAds);
    schema.Operation("OnClick_Gem", &UIMain_StaminaShop::OnClick_Gem);
    schema.Operation("OnClick_Ads", &UIMain_StaminaShop::OnClick_Ads);
}

void UIMain_StaminaShop::OnInit() {
    const GeneralTable& general = Database::S()->General();
    m_StaminaRechargeAmountByGem = general.Int(ConfigKey::StaminaRechargeAmountByGem);
    // The label and the payment both use this member, so the price shown is the price taken.
    m_StaminaRechargePriceGem = general.Int(ConfigKey::StaminaRechargePriceGem);
    m_StaminaRechargeAmountByAds = general.Int(ConfigKey::StaminaRechargeAmountByAds);
    m_StaminaRechargeAdsPerDay = general.Int(ConfigKey::StaminaRechargeAdsPerDay);
}

void UIMain_StaminaShop::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    m_TmpAmount1->SetFormat("x{0}", m_StaminaRechargeAmountByGem);
    m_TmpGemPrize->SetFormat("{0}", m_StaminaRechargePriceGem);
    m_TmpAmount2->SetFormat("x{0}", m_StaminaRechargeAmountByAds);

    // Despite its name, AdsRemaining is used here as the number already watched: with a limit of 5
    // and a value of 2, 3 are left. The subtraction is done in 64 bits, so it cannot overflow.
    const std::int64_t left = std::int64_t{m_StaminaRechargeAdsPerDay} - GameData::S()->Stamina.AdsRemaining;
    m_TmpAds->SetFormat("{0}: {1}", Engine::Translate("General/Remaining_Ads"), left);
    m_StaminaAds->SetActive(left > 0);
}

void UIMain_StaminaShop::OnClick_Gem() {
    // Pieces add their share only below the capacity: once those on their way reach it, this refill's are lost.
    const std::int64_t stamina = std::int64_t{GameData::S()->Stamina.Amount} + StaminaCollectObject::OnItsWay();
    // With a capacity of 30, an amount of 25 and 5 on their way make 30, and the sale is refused
    // before any gem is taken. With 24 and 5 it goes on to the payment.
    if (stamina >= Database::S()->General().Int(ConfigKey::StaminaCapacity)) {
        Core::UIToast_Message::ShowTerm("Shop/StaminaFull");
    } else if (TryPayGems(m_StaminaRechargePriceGem)) {
        // Reached only once the gems are paid. When they are short, the view stays open under the
        // toast from TryPayGems.
        CloseUI();
        CreateLootStamina(m_StaminaRechargeAmountByGem);
    }
}

void UIMain_StaminaShop::OnClick_Ads() {
    App::Ad()->ShowRewardedAd({this, &UIMain_StaminaShop::OnAdFinished}, AdPlacement::StaminaRecharge);
}

// Only a completed advertisement counts against the daily limit. Otherwise the count stays as it
// was and the view remains open for another try.
void UIMain_StaminaShop::OnAdFinished(bool isComplete) {
    if (!isComplete) {
        AdOffers::ReportUnavailable();
        return;
    }
    CloseUI();
    GameData::S()->Stamina.AddRemainingAds(1);
    CreateLootStamina(m_StaminaRechargeAmountByAds);
}

// The amount is not added to the save here. The pieces bring it as they arrive, which is why
// OnClick_Gem also counts those still on their way.
void UIMain_StaminaShop::CreateLootStamina(int amount) const {
    GameCore::Loot().FlyTo<StaminaLootCollector>(StaminaLoot(amount), m_Piece);
}
