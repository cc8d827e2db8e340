/*
 * Fills a pop-up with slots for granted loot and decides when it may be closed. `OnShow` builds
 * the slots, runs the `onFilled` calls and then sets the backdrop and the lock from the second
 * parameter. `EnableClose` lifts the lock after a wait, and until then `CloseUI` ignores every
 * request. `OnHide` removes the slots, since `OnShow` only adds to the content.
 */
#include "player/rewards/UIReward_Receive.h"

#include "engine/scene/schema/Schema.h"
#include "framework/hosts/BaseScene.h"
#include "player/rewards/RewardItemSlotHandler.h"

namespace {

/// So that the taps which hurried a chest along do not close its summary unseen.
constexpr float LockSeconds = 2.0f;

} // namespace

void UIReward_Receive::Describe(Engine::Schema<UIReward_Receive>& schema) {
    schema.Extends<Core::UIView>();
    schema.Required("background", &UIReward_Receive::m_Background);
    schema.Required("rootContent", &UIReward_Receive::m_RootContent);
    schema.Field("itemSet", &UIReward_Receive::m_ItemSet);
    schema.Required("hint", &UIReward_Receive::m_Hint);
    schema.Field("onFilled", &UIReward_Receive::m_OnFilled);
}

void UIReward_Receive::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    UIMgr().SceneController()->ItemSlotHandler().CreateSlots(m_ItemSet, LootsToShow(parameters), *m_RootContent);
    // Must follow `CreateSlots`, because a call such as `SlotReveal::Play` works on the children
    // it finds at that moment.
    m_OnFilled();

    // The presence of the flag brings the lock, and its value only switches the backdrop: `false`
    // locks as well.
    if (const bool* hasBackdrop = parameters.Find<bool>(1)) {
        m_Background->SetActive(*hasBackdrop);
        // A countdown left from an earlier showing would otherwise unlock this one too soon.
        handle.Stop();
        handle = StartRoutine(UntilDestroyed(), EnableClose());
    } else if (!parameters.Has(1)) {
        m_Background->SetActive(false);
        SetClosable(true);
    }
}

void UIReward_Receive::OnHide() {
    UIView::OnHide();
    mixLoot.Clear();
    RewardItemSlotHandler::DestroySlots(*m_RootContent);
}

void UIReward_Receive::CloseUI() {
    if (isClose) {
        UIView::CloseUI();
    }
}

LootList UIReward_Receive::LootsToShow(const Core::ViewParameters& parameters) {
    // A single loot has nothing to merge with and skips `mixLoot`. With neither a loot nor a list,
    // the list below is empty.
    if (const auto* loot = parameters.Find<LootPtr>(0)) {
        return {*loot};
    }
    const auto* given = parameters.Find<LootList>(0);
    LootList loots = given ? *given : LootList();
    return mixLoot.MergeSameLootIntoOne(loots);
}

void UIReward_Receive::SetClosable(bool closable) {
    isClose = closable;
    m_Hint->SetActive(closable);
}

Engine::Routine UIReward_Receive::EnableClose() {
    SetClosable(false);
    co_await Engine::Seconds(LockSeconds);
    SetClosable(true);
}
