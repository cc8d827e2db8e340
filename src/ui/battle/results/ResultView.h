#pragma once

#include "engine/scene/Calls.h"
#include "engine/scene/Variable.h"
#include "framework/views/UIView.h"
#include "player/loot/Loot.h"
#include "player/rewards/ItemSlotSet.h"

namespace Engine {
class Text;
} // namespace Engine

struct ChapterSave;

/// What victory and defeat have in common. Both pay and settle the records as they open, so that closing the game on
/// either of them loses nothing; all that follows is show.
class ResultView : public Core::UIView {
public:
    static void Describe(Engine::Schema<ResultView>& schema);

protected:
    void OnInit() override;

    /// Also names the chapter.
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;

    /// The record of the chapter that was played.
    static ChapterSave& Record();

    int WavesCleared() const { return m_ChapterCurWave->Value(); }

    /// Grants the chapter's rewards for the waves cleared, and lists them on the panel that `RevealReward` shows.
    LootList Reward(int chapterId) const;
    void RevealReward() const;

    /// The template's turn to ask for an advertisement or a review. Each view gives it once.
    void FollowUp() const { m_OnFollowUp(); }

private:
    void OnValidate() const override;

    Engine::Ref<Engine::Text> m_TmpChapter;
    Engine::Ref<Engine::Object> m_Reward;
    Engine::Variable<int>* m_ChapterCurWave = nullptr;
    Engine::Ref<Engine::Object> m_RootContent;
    ItemSlotSet m_ItemSet;
    Engine::Calls<> m_OnRewardShown;
    Engine::Calls<> m_OnFollowUp;
};
