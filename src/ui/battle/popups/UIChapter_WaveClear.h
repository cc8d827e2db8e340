#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/scene/Variable.h"
#include "framework/views/UIView.h"
#include "player/collect/LootCollectFactory.h"

namespace Engine {
class ProgressBar;
class Text;
} // namespace Engine

/// Holds the battle between two waves, adds the wave's experience and pays its wood. It is shown with a
/// `GameClearWaveEventArgs`. Unless a level was gained, it offers the wood multiplied for an advertisement.
class UIChapter_WaveClear final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIChapter_WaveClear>& schema);

    /// The tap that continues: to the level's ability, or else to the multiplied offer.
    void OnClick_Close();
    void OnClick_Claim();
    void OnClick_NoThanks();

private:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;

    void Reset();
    Engine::Routine ShowPlainReward();
    Engine::Routine ShowMultipliedOffer();
    void OnEventReward1(const Engine::TrackEntry& entry, const Engine::RigEvent& event);
    void OnEventReward3(const Engine::TrackEntry& entry, const Engine::RigEvent& event);

    void AddExp(const Engine::TrackEntry& entry);
    void UpdateExp();
    void UpdateLevel();
    Engine::Routine LevelUpWhenFull();
    bool IsExpSettled() const;

    void OnClaimAdFinished(bool isComplete);
    float MultipliedWood() const { return m_WoodGainMul * static_cast<float>(m_WoodGain); }
    void CloseAndPay(int woodAmount);
    void CreateWoodCollectCurrency(int woodAmount) const;
    void CheckLanes();

    Engine::Ref<Engine::Object> m_TxtTitle;
    Engine::Ref<Engine::Object> m_TxtReward;
    Engine::Ref<Engine::Object> m_TxtSpecialReward;
    Engine::Ref<Engine::Object> m_TxtBonusX3;
    Engine::Ref<Engine::Object> m_BtnClaim;
    Engine::Ref<Engine::Object> m_BtnNoThanks;
    Engine::Ref<Engine::Object> m_TxtTapToContinue;
    Engine::Ref<Engine::SkeletonGraphic> m_GraphicRewardX1;
    Engine::Ref<Engine::SkeletonGraphic> m_GraphicRewardX3;
    Engine::Ref<Engine::SkeletonGraphic> m_GraphicLvlUp;
    Engine::Ref<Engine::Text> m_TmpReward;
    Engine::Ref<Engine::Text> m_TmpRewardX1;
    Engine::Ref<Engine::Text> m_TmpRewardX3;
    Engine::Ref<Engine::Text> m_TmpMulRewardX3;
    Engine::Ref<Engine::Text> m_TmpLevel;
    Engine::Ref<Engine::Text> m_TmpClaimBtn;
    Engine::Ref<Engine::ProgressBar> m_LevelBar;
    Engine::Variable<int>* m_ChapterLevel = nullptr;
    Engine::Variable<int>* m_ChapterExp = nullptr;
    Engine::Ref<Engine::Object> m_RewardX1;
    Engine::Ref<Engine::Object> m_RewardX3;
    Engine::Ref<Engine::Object> m_TapToContinue;
    PieceTemplate m_WoodCollectPrefab;

    int m_WoodGain = 0;
    /// None once it has been added.
    std::optional<int> m_ExpGain;
    bool m_HasLevelUp = false;
    float m_WoodGainMul = 0.0f;
    Engine::RoutineHandle m_LevelUp;
};
