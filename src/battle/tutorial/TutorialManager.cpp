/*
 * Leads the player through two scripted tutorials on a working copy of the saved progress. A start
 * event sets the tutorial and its first step; after that the battle's hooks advance the step when
 * the current one matches, and each entry is signalled to the guide. When a wave stops spawning
 * during a fight step, the completion event is fired, and its handler writes the copy back to the
 * player's record. Init has to run in each battle first, since it supplies the mode and subscribes
 * to these events.
 */
#include "battle/tutorial/TutorialManager.h"

#include "battle/ChapterMode.h"
#include "battle/TowerPrices.h"
#include "data/tables/ChapterTable.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/BattleNoticeEvents.h"
#include "framework/events/ProgressEvents.h"
#include "player/save/GameData.h"

using Constant::Tut;

namespace {

struct Live : Engine::Facility<Live> {
    Engine::Ref<TutorialManager> instance;
};

} // namespace

void TutorialManager::Describe(Engine::Schema<TutorialManager>& schema) {
    schema.Extends<Component>();
    schema.Field("cs1Chapter", &TutorialManager::CS1Chapter);
    schema.Field("cs1Wave", &TutorialManager::CS1Wave);
    schema.Field("cs2Chapter", &TutorialManager::CS2Chapter);
    schema.Field("cs2Wave", &TutorialManager::CS2Wave);
    schema.Field("guide", &TutorialManager::m_GuideTemplate);
}

TutorialManager& TutorialManager::Instance() {
    if (!Live::Get().instance) {
        Engine::Fail(R"(there is no TutorialManager, which the scene "{}" brings)", Constant::SCENE_MAIN);
    }
    return *Live::Get().instance;
}

void TutorialManager::OnCreate() {
    // A second manager removes itself, so the first one keeps its progress and its place as the
    // instance.
    if (Live::Get().instance) {
        Engine::Destroy(GetObject());
        return;
    }
    Live::Get().instance = this;
    GetObject().KeepAcrossScenes();
}

void TutorialManager::OnStart() {
    data = GameData::S()->Tutorial;
}

void TutorialManager::Init(ChapterMode& mode) {
    cMode = mode;
    if (IsRunning(Tut::Tut1) || IsRunning(Tut::Tut2)) {
        data.curTut = 0;
        data.curStep = 0;
    }
    Core::EventMgr& bus = GameCore::Event();
    bus.Subscribe(this, &TutorialManager::OnEndSpawnWaveHandler);
    bus.Subscribe(this, &TutorialManager::OnStartWaveHandler);
    bus.Subscribe(this, &TutorialManager::OnStartTutHandler);
    bus.Subscribe(this, &TutorialManager::OnCompeleteTutHandler);
}

bool TutorialManager::IsAt(Tut tut, int step) const {
    return data.curTut == static_cast<int>(tut) && data.curStep == step;
}

bool TutorialManager::IsDue(Tut tut, int chapter, int wave) const {
    // The mode is tested first because the later terms dereference it; without a battle nothing is
    // due.
    return cMode && !data.IsComplete(tut) && cMode->ChapterData().Id == chapter && cMode->CurrentWave->Value() == wave;
}

// Hooks

void TutorialManager::CheckBuyTowerSuccess() {
    // When 3 purchases are asked for, count is 2. The first two buys announce 2 and then 1, and
    // the third finds count at 0 and moves on.
    if (IsAt(Tut1Step::BuyMore) && count > 0) {
        AskForPurchases(count);
    } else if (IsAt(Tut1Step::BuyFirst) || IsAt(Tut1Step::BuySecond) || IsAt(Tut1Step::BuyMore)) {
        IncreaseStep();
    }
}

void TutorialManager::CheckDrop2NodeSuccess() {
    if (IsAt(Tut1Step::Move)) {
        IncreaseStep();
        // Comes after the step change, so the number reaches a caption that already belongs to
        // BuyMore. With a result of 1 or less the very next purchase ends the step.
        AskForPurchases(FormulaHelper::GetCountBuy(cMode->TowerAvgCostBuy->Value(), cMode->TowerBuyCount->Value(),
                                                   cMode->TowerCostMultiplier->Value(), cMode->Wood->Value()));
    }
}

void TutorialManager::OnDropTowerFailure() {
    if (IsAt(Tut1Step::Merge) || IsAt(Tut1Step::Move)) {
        m_OnDropRefused();
    }
}

// Events

void TutorialManager::OnStartTutHandler(const TutorialStartTutEventArgs& args) {
    if (args.tut == Tut::Tut1) {
        Begin(Tut::Tut1);
    } else if (args.tut == Tut::Tut2) {
        Begin(Tut::Tut2);
        GameCore::Event().Fire(this, AppearHeroEventArgs::Create(std::to_string(ChapterMode::FirstHeroId)));
    }
}

void TutorialManager::OnStartWaveHandler(const StartWaveEventArgs&) {
    LeaveIfAt(Tut1Step::StartWave);
}

void TutorialManager::OnEndSpawnWaveHandler(const EndSpawnWaveEventArgs&) {
    if (IsAt(Tut1Step::Fight) || IsAt(Tut2Step::Fight)) {
        GameCore::Event().Fire(this, TutorialCompleteTutEventArgs::Create(static_cast<Tut>(data.curTut)));
    }
}

void TutorialManager::OnCompeleteTutHandler(const TutorialCompleteTutEventArgs& args) {
    Complete(args.tut);
}

// Progress

void TutorialManager::Begin(Tut tut) {
    data.curTut = static_cast<int>(tut);
    data.curStep = 1;
    // The guide has to exist before the signal below, or the first step would be raised with
    // nothing to show it.
    if (m_GuideTemplate && !m_Guide) {
        m_Guide = Engine::Instantiate(m_GuideTemplate.Root());
    }
    m_OnStepEntered();
}

void TutorialManager::IncreaseStep() {
    ++data.curStep;
    GameCore::Event().Fire(this, TutorialNextStepEventArgs::Create(data.curTut, data.curStep));
    m_OnStepEntered();
}

void TutorialManager::AskForPurchases(int purchases) {
    count = purchases - 1;
    m_OnPurchasesLeft(purchases);
}

void TutorialManager::Complete(Tut tut) {
    // A finished tutorial stays at its fight step, so later waves can fire its completion again;
    // this test keeps it from being listed twice.
    if (!data.IsComplete(tut)) {
        data.lstComplete.push_back(static_cast<int>(tut));
        // Stores the whole copy, the current tutorial and step included.
        GameData::S()->Tutorial = data;
    }
}
