#pragma once

#include "engine/scene/Calls.h"
#include "framework/views/UIView.h"

namespace Engine {
class Text;
} // namespace Engine

/// The home screen: pages through the chapters, and starts the chosen one's battle.
class UIMain_Main final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIMain_Main>& schema);

    /// A locked chapter can be paged to; it only lacks the battle button.
    void OnClick_Next() { PageTo(m_ChapterNumber + 1); }
    void OnClick_Prev() { PageTo(m_ChapterNumber - 1); }

    /// Offers more stamina instead, and spends nothing, when it is short.
    void OnClick_Battle() const;

    void OnClick_Rate() const;
    void OnClick_Mission() const;
    void OnClick_DailyReward() const;

private:
    void OnInit() override;
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;

    void PageTo(int chapterId);
    void ShowChapter() const;

    Engine::Ref<Engine::Text> m_TmpChapterNumber;
    Engine::Ref<Engine::Text> m_TmpChapter;
    Engine::Ref<Engine::Text> m_TmpBattleStamina;
    Engine::Ref<Engine::Object> m_BattleButton;
    /// Takes the battle button's place.
    Engine::Ref<Engine::Object> m_LockedNotice;
    /// Chains the island of a locked chapter.
    Engine::Ref<Engine::Object> m_LockedIsland;
    Engine::Calls<> m_OnNext;
    Engine::Calls<> m_OnPrev;

    /// The chosen chapter's id.
    int m_ChapterNumber = 0;
    int m_StaminaBattleConsume = 0;
};
