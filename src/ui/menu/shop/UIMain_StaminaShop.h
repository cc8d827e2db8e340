#pragma once

#include "engine/ui/Text.h"
#include "framework/views/UIView.h"
#include "player/collect/BaseCollectObject.h"

/// The pop-up that refills stamina: for gems, or a few times a day for an advertisement.
class UIMain_StaminaShop final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIMain_StaminaShop>& schema);

    /// Refuses with a toast, and charges nothing, when stamina is full, counting what is on its way, or gems are short.
    void OnClick_Gem();
    void OnClick_Ads();

private:
    void OnInit() override;
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;

    void OnAdFinished(bool isComplete);

    /// Pieces that land at full stamina are lost.
    void CreateLootStamina(int amount) const;

    PieceTemplate m_Piece;
    Engine::Ref<Engine::Text> m_TmpAmount1;
    Engine::Ref<Engine::Text> m_TmpGemPrize;
    Engine::Ref<Engine::Text> m_TmpAmount2;
    Engine::Ref<Engine::Text> m_TmpAds;
    /// Active while refills by advertisement are left.
    Engine::Ref<Engine::Object> m_StaminaAds;

    int m_StaminaRechargeAmountByGem = 0;
    int m_StaminaRechargePriceGem = 0;
    int m_StaminaRechargeAmountByAds = 0;
    int m_StaminaRechargeAdsPerDay = 0;
};
