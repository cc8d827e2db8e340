/*
 * Shows the player's gold and gems in the menu's top bar and leads from there to the settings and
 * the shop. The labels are written only by listeners on the two saved currencies, so whatever
 * reports a change through those also updates the bar. `OnInit` must find both currencies before
 * anything else here can use them.
 */
#include "ui/menu/bars/UIMain_TabAsset.h"

#include "engine/ui/Text.h"
#include "player/save/GameData.h"
#include "ui/menu/LinkGoto.h"
#include "ui/menu/settings/UIMain_Setting.h"

namespace {

constexpr float CheatAmount = 9999.0f;

// Gives a reference, so callers need no null check; a currency that the wallet lacks is reported
// with its number.
CurrencySave& RequireCurrency(CurrencyType type) {
    CurrencySave* currency = GameData::S()->CurrencyBag.GetCurrency(type);
    if (!currency) {
        Engine::Fail("the wallet has no currency {}", static_cast<int>(type));
    }
    return *currency;
}

} // namespace

void UIMain_TabAsset::Describe(Engine::Schema<UIMain_TabAsset>& schema) {
    schema.Extends<UIView>();
    schema.Required("moneysObj", &UIMain_TabAsset::moneysObj);
    schema.Required("txtDiamond", &UIMain_TabAsset::txtDiamond);
    schema.Required("txtGold", &UIMain_TabAsset::txtGold);
    schema.Operation("OnClick_Setting", &UIMain_TabAsset::OnClick_Setting);
    schema.Operation("OpenShopGem", &UIMain_TabAsset::OpenShopGem);
    schema.Operation("OpenShopGold", &UIMain_TabAsset::OpenShopGold);
    schema.Operation("ActiveMoneys", &UIMain_TabAsset::ActiveMoneys);
    schema.Operation("CheatGold", &UIMain_TabAsset::CheatGold);
    schema.Operation("CheatGem", &UIMain_TabAsset::CheatGem);
}

void UIMain_TabAsset::OnInit() {
    m_GoldSave = &RequireCurrency(CurrencyType::Gold);
    m_GemSave = &RequireCurrency(CurrencyType::Gem);
    m_GameData = GameData::S();
    // Both listeners are in place before the zero amounts are added below, or those reports would
    // miss the labels.
    m_GoldSave->AddListener({this, &UIMain_TabAsset::OnGoldChanged});
    m_GemSave->AddListener({this, &UIMain_TabAsset::OnGemChanged});
    // Makes them report their present amounts.
    m_GoldSave->Add(0.0f, true);
    m_GemSave->Add(0.0f, true);
}

void UIMain_TabAsset::OnDestroy() {
    // The currencies belong to the game data's wallet, so they are touched only while that
    // reference holds.
    if (m_GameData) {
        m_GoldSave->RemoveListener({this, &UIMain_TabAsset::OnGoldChanged});
        m_GemSave->RemoveListener({this, &UIMain_TabAsset::OnGemChanged});
    }
}

void UIMain_TabAsset::OnGoldChanged(float value) {
    txtGold->SetFormat("{0}", value);
}

void UIMain_TabAsset::OnGemChanged(float value) {
    txtDiamond->SetFormat("{0}", value);
}

void UIMain_TabAsset::OnClick_Setting() const {
    OpenUI<UIMain_Setting>();
}

void UIMain_TabAsset::OpenShopGem() const {
    // Goes by way of the tab view, which opens this bar again together with the page when the tab
    // changes.
    LinkGoto::Goto(LinkGoto::Link::OpenShopGem);
}

void UIMain_TabAsset::OpenShopGold() const {
    LinkGoto::Goto(LinkGoto::Link::OpenShopGold);
}

void UIMain_TabAsset::CheatGold() const {
    // Added to the saved currency and not to the label, which follows through `OnGoldChanged`.
    m_GoldSave->Add(CheatAmount, true);
}

void UIMain_TabAsset::CheatGem() const {
    m_GemSave->Add(CheatAmount, true);
}
