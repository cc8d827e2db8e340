/*
 * Shows one reward twice, plain in the first row and multiplied in the second, with the factor
 * that AdBonus draws from its config key. OnShow fills both rows from the first view parameter and
 * OnHide empties them, so a later show does not add to old slots. Both buttons go through Answer,
 * which hands the caller a string and closes the view.
 */
#include "ui/menu/rewards/UIMain_DailyRewardX2.h"

#include "data/settings/ConfigKey.h"
#include "engine/scene/schema/Schema.h"
#include "engine/ui/Text.h"
#include "framework/hosts/BaseScene.h"
#include "player/loot/MixLoot.h"
#include "player/rewards/RewardItemSlotHandler.h"
#include "ui/menu/rewards/AdBonus.h"

void UIMain_DailyRewardX2::Describe(Engine::Schema<UIMain_DailyRewardX2>& schema) {
    schema.Extends<UIView>();
    schema.Required("tmpBonus", &UIMain_DailyRewardX2::m_TmpBonus);
    schema.Required("tmpClaim", &UIMain_DailyRewardX2::m_TmpClaim);
    schema.Required("content1", &UIMain_DailyRewardX2::m_Content1);
    schema.Required("content2", &UIMain_DailyRewardX2::m_Content2);
    schema.Required("lootLoader", &UIMain_DailyRewardX2::m_LootLoader);
    schema.Operation("OnClick_NoThanks", &UIMain_DailyRewardX2::OnClick_NoThanks);
    schema.Operation("OnClick_ClaimX2", &UIMain_DailyRewardX2::OnClick_ClaimX2);
}

void UIMain_DailyRewardX2::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    const AdBonus bonus(ConfigKey::DailyRewardClaimPerAds);
    m_TmpBonus->SetFormat("x{0}", bonus.Times());
    m_TmpClaim->SetText(bonus.ClaimText());

    // Without a `LootList` as parameter 0 both rows stay empty, while the factor and the button's
    // text are still set.
    if (const auto* loots = parameters.Find<LootList>(0)) {
        const RewardItemSlotHandler& handler = UIMgr().SceneController()->ItemSlotHandler();
        LootList multiplied = bonus.Multiply(*loots);
        handler.CreateSlots(*m_LootLoader, *loots, *m_Content1);
        // Equal loots are merged into one slot in this row alone. The first row shows the list as
        // it was given.
        handler.CreateSlots(*m_LootLoader, MixLoot().MergeSameLootIntoOne(multiplied), *m_Content2);
    }
}

void UIMain_DailyRewardX2::OnHide() {
    UIView::OnHide();
    RewardItemSlotHandler::DestroySlots(*m_Content1);
    RewardItemSlotHandler::DestroySlots(*m_Content2);
}

void UIMain_DailyRewardX2::Answer(const std::string& answer) {
    Call(answer);
    CloseUI();
}
