#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/types/LootParams.h"
#include "framework/types/LootType.h"

#include <string_view>

namespace Engine {
class ProgressBar;
class Text;
} // namespace Engine

class LootItemLoader;
class Quest;
class UIItemSlot;

/// The sentence of a quest's row: the translation of its term, filled with the values of the quest's description
/// when it has placeholders.
std::string QuestSentence(const Quest& quest, std::string_view term);

/// What a row of daily quests and a row of achievements share: the first reward, the sentence, the bar, and three
/// looks. `Row` is the row's own class, which its signals hand on.
class QuestRowParts : public Engine::Component {
public:
    static void Describe(Engine::Schema<QuestRowParts>& schema);

    /// In progress: the "Go" button.
    void SetupGoto() const { SetStyle(true, false, false); }
    /// Done: the claim button and the full bar.
    void SetupClaim() const { SetStyle(false, true, false); }
    /// Claimed: the check and the full bar.
    void SetupComplete() const { SetStyle(false, false, true); }

    bool IsGoto() const;
    bool IsClaim() const;
    bool IsComplete() const;

protected:
    /// The slot is made for the first reward that the row shows, and filled again with each later one of its kind. A
    /// row without a reward is logged and shows none.
    void ShowReward(const LootParams* reward, const Quest& quest);
    void ShowSentence(const Quest& quest, std::string_view term) const;
    void ShowProgress(float fraction, float tracker, int goal) const;

private:
    void SetStyle(bool isGoto, bool isClaim, bool isComplete) const;

    Engine::Ref<Engine::Object> m_LootHolder;
    const LootItemLoader* m_LootLoader = nullptr;
    Engine::Ref<Engine::Text> m_TmpDesc;
    Engine::Ref<Engine::Text> m_TmpProgress;
    Engine::Ref<Engine::ProgressBar> m_ProgressBar;
    Engine::Ref<Engine::Object> m_Goto;
    Engine::Ref<Engine::Object> m_Claim;
    Engine::Ref<Engine::Object> m_Complete;
    Engine::Ref<Engine::Object> m_ProgessComplete;
    Engine::Ref<UIItemSlot> m_ItemSlot;
    LootType m_SlotType = LootType::None;
};

template <class Row, class T>
class QuestRow : public QuestRowParts {
public:
    /// Shows the quest, now and at every `SetupQuest`.
    void SetView(T& quest) {
        m_Quest = quest;
        SetupQuest();
    }

    virtual void SetupQuest() = 0;

    T& Quest() const { return *m_Quest; }

    Engine::Signal<Row&>& OnClaimReward() { return m_OnClaimReward; }
    Engine::Signal<Row&>& OnGoto() { return m_OnGoto; }

    void OnClick_Claim() { m_OnClaimReward(static_cast<Row&>(*this)); }

protected:
    void RaiseGoto() { m_OnGoto(static_cast<Row&>(*this)); }

private:
    Engine::Ref<T> m_Quest;
    Engine::Signal<Row&> m_OnClaimReward;
    Engine::Signal<Row&> m_OnGoto;
};
