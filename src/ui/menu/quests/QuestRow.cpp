/*
 * Fills the part that all quest rows have in common. A row's `SetupQuest` calls `ShowReward`,
 * `ShowSentence` and `ShowProgress` and then picks one of three looks, which `SetStyle` applies by
 * switching objects on and off. The look is held only in the active state of those objects, and
 * `IsGoto`, `IsClaim` and `IsComplete` read it back from there. The reward slot outlasts a fill,
 * together with the loot type it was made for.
 */
#include "ui/menu/quests/QuestRow.h"

#include "engine/core/Log.h"
#include "engine/scene/schema/Schema.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "framework/core/GameCore.h"
#include "framework/hosts/BaseScene.h"
#include "framework/text/StringExtension.h"
#include "meta/quests/QuestDescriptions.h"
#include "player/loot/LootMgr.h"
#include "player/rewards/RewardItemSlotHandler.h"

std::string QuestSentence(const Quest& quest, std::string_view term) {
    const std::string& text = Engine::Translate(term);
    // A text without placeholders is used as it is, and so is the text of a quest without a
    // description, whose values could not be read below.
    if (!StringExtension::IsStringFormat(text) || !quest.Description()) {
        return text;
    }
    return Engine::FormatList(text, quest.Description()->Params());
}

void QuestRowParts::Describe(Engine::Schema<QuestRowParts>& schema) {
    schema.Required("lootHolder", &QuestRowParts::m_LootHolder);
    schema.Required("lootLoader", &QuestRowParts::m_LootLoader);
    schema.Required("tmpDesc", &QuestRowParts::m_TmpDesc);
    schema.Required("tmpProgress", &QuestRowParts::m_TmpProgress);
    schema.Required("progressBar", &QuestRowParts::m_ProgressBar);
    schema.Required("goto", &QuestRowParts::m_Goto);
    schema.Required("claim", &QuestRowParts::m_Claim);
    schema.Required("complete", &QuestRowParts::m_Complete);
    schema.Required("progessComplete", &QuestRowParts::m_ProgessComplete);
}

bool QuestRowParts::IsGoto() const {
    return m_Goto->IsActive();
}

bool QuestRowParts::IsClaim() const {
    return m_Claim->IsActive();
}

bool QuestRowParts::IsComplete() const {
    return m_Complete->IsActive();
}

void QuestRowParts::SetStyle(bool isGoto, bool isClaim, bool isComplete) const {
    m_Goto->SetActive(isGoto);
    m_Claim->SetActive(isClaim);
    m_Complete->SetActive(isComplete);
    // The full bar goes with both finished looks, so it is lit beside the claim button as well as
    // beside the check.
    m_ProgessComplete->SetActive(isClaim || isComplete);
}

void QuestRowParts::ShowReward(const LootParams* reward, const Quest& quest) {
    if (!reward) {
        Engine::Log::Error("{} {} has no reward to show", quest.GetClass().name, quest.Id());
        // A slot from an earlier fill is hidden and not destroyed, so a later reward of the same
        // kind can fill it again.
        if (m_ItemSlot) {
            m_ItemSlot->SetActive(false);
        }
        return;
    }
    const RewardItemSlotHandler& handler = BaseScene::S()->ItemSlotHandler();
    const LootPtr loot = GameCore::Loot().Factory().CreateLoot(*reward);
    if (m_ItemSlot && m_SlotType != loot->LootType()) {
        // A tier that pays another kind of reward needs that kind's slot.
        Engine::Destroy(m_ItemSlot->GetObject());
        // Without this the branch below would fill the destroyed slot instead of making a new one.
        m_ItemSlot = nullptr;
    }
    if (!m_ItemSlot) {
        m_ItemSlot = handler.CreateSlot(*m_LootLoader, loot, *m_LootHolder);
        m_SlotType = loot->LootType();
    } else {
        // An earlier fill without a reward may have hidden the slot.
        m_ItemSlot->SetActive(true);
        handler.SetupItemFromLoot(m_ItemSlot, loot);
    }
}

void QuestRowParts::ShowSentence(const Quest& quest, std::string_view term) const {
    m_TmpDesc->SetText(QuestSentence(quest, term));
}

void QuestRowParts::ShowProgress(float fraction, float tracker, int goal) const {
    m_ProgressBar->AnimateTo(fraction);
    m_TmpProgress->SetFormat("{0}/{1}", tracker, goal);
}
