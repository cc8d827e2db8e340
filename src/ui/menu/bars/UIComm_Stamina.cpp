/*
 * Shows the player's stamina against its capacity, and the rate of recharging. The limits are read
 * once at the start, while the amount arrives through a listener on the saved stamina, which is
 * removed again when the component is destroyed.
 */
#include "ui/menu/bars/UIComm_Stamina.h"

#include "data/Database.h"
#include "data/settings/ConfigKey.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "framework/core/GameCore.h"
#include "player/save/GameData.h"
#include "ui/menu/shop/UIMain_StaminaShop.h"

void UIComm_Stamina::Describe(Engine::Schema<UIComm_Stamina>& schema) {
    schema.Required("tmpAmount", &UIComm_Stamina::m_TmpAmount);
    schema.Required("tmpRecharge", &UIComm_Stamina::m_TmpRecharge);
    schema.Operation("OnClick_AddMore", &UIComm_Stamina::OnClick_AddMore);
}

void UIComm_Stamina::OnStart() {
    const GeneralTable& general = Database::S()->General();
    // The capacity must be known before the stamina first reports, because `OnChangedValue` prints
    // it.
    m_Capacity = general.Int(ConfigKey::StaminaCapacity);
    m_RechargeAmount = general.Int(ConfigKey::StaminaRechargeAmount);
    m_RechargeTime = general.Int(ConfigKey::StaminaRechargeMinute);
    ShowRecharge();
    Engine::Localization::Get().OnLanguageChanged().Add({this, &UIComm_Stamina::ShowRecharge});

    m_GameData = GameData::S();
    m_GameData->Stamina.AddListener({this, &UIComm_Stamina::OnChangedValue});
    // Makes it report its present amount.
    m_GameData->Stamina.Add(0, true);
}

void UIComm_Stamina::OnDestroy() {
    // Empty if `OnStart` never ran, and then there is no listener to remove.
    if (m_GameData) {
        m_GameData->Stamina.RemoveListener({this, &UIComm_Stamina::OnChangedValue});
    }
}

void UIComm_Stamina::ShowRecharge() const {
    // An amount of 1 every 5 minutes reads "+1/5" and then the translated word.
    m_TmpRecharge->SetFormat("+{0}/{1} {2}", m_RechargeAmount, m_RechargeTime, Engine::Translate("General/Minutes"));
}

void UIComm_Stamina::OnChangedValue(float value) {
    // The amount is not cut to the capacity: 35 of 30 reads "35/30".
    m_TmpAmount->SetFormat("{0}/{1}", value, m_Capacity);
}

void UIComm_Stamina::OnClick_AddMore() const {
    GameCore::UI().Show<UIMain_StaminaShop>();
}
