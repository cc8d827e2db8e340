#pragma once

#include "engine/animation/animator/Animator.h"
#include "engine/scene/Variable.h"
#include "engine/ui/Text.h"
#include "player/collect/BaseCollectObject.h"
#include "ui/battle/hud/UIChapter_View.h"

struct BuyTowerNeedWoodEventArgs;
struct EndSpawnWaveEventArgs;
struct StartWaveEventArgs;

/// The bubble that offers a few towers' worth of wood for an advertisement when a purchase fails for lack of it.
/// It pays at most once between two waves.
class UIChapter_GetAidHud final : public UIChapter_View {
public:
    static void Describe(Engine::Schema<UIChapter_GetAidHud>& schema);

    void Init(UIChapter_Main& hub) override;

    /// Asks for the advertisement. The bubble closes whatever comes of that.
    void GetAid();

    bool IsShow() const { return isShow; }

private:
    void OnStartWave(const StartWaveEventArgs&);
    void OnEndSpawnWave(const EndSpawnWaveEventArgs&);
    void OnBuyTowerNeedWood(const BuyTowerNeedWoodEventArgs&);
    void OnAdFinished(bool isComplete);

    void Arm() { enShow = true; }
    void Offer();
    void SetShow(bool shown);

    Engine::Ref<Engine::Text> txtWood;
    Engine::Variable<float>* m_TowerAvgCostBuy = nullptr;
    Engine::Variable<float>* m_TowerCostMultiplier = nullptr;
    Engine::Variable<int>* m_TowerBuyCount = nullptr;
    PieceTemplate m_WoodCollectPrefab;
    Engine::Ref<Engine::Animator> animator;

    /// Before the first wave, and from a while after each.
    bool enShow = true;
    /// The aid has been paid since the last wave's start.
    bool isShowFisrtInAWave = false;
    bool isShow = false;
    /// How many towers the next offer pays for.
    int number = 0;
    int wood = 0;
};
