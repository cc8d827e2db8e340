#pragma once

#include "battle/shared/ActorVariable.h"
#include "battle/tutorial/TutorialManager.h"
#include "ui/battle/tutorial/TutorialOverlay.h"

class Tower;
struct GameEndEventArgs;

/// Stages each step that the `TutorialManager` enters. The manager clones it into the battle in which a tutorial
/// begins, so nothing of a lesson outlasts that scene.
class TutorialGuide final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TutorialGuide>& schema);

private:
    void OnCreate() override;
    void OnStepEntered();
    void OnGameEnd(const GameEndEventArgs&);

    // The first tutorial
    void StageFirst(Tut1Step step);
    void TeachBuying();
    void TeachMerging();
    Engine::Routine TeachMoving();
    void TeachStarting();
    void RaiseTowers();
    void OnPurchasesLeft(int purchases);

    // The second
    void StageSecond(Tut2Step step);
    void PresentHero();
    Engine::Routine GiveUltimateItsCooldown();
    void OnHeroEvent(const Engine::TrackEntry& track, const Engine::RigEvent& event);
    void StopWatchingHero();
    void TeachUltimate();
    void ResumeBattle();

    void Say(std::string_view term);
    void StepAside();

    Engine::Ref<TutorialOverlay> m_Overlay;

    /// Whom the first ultimate heals.
    ActorVariable* m_ActorReference = nullptr;

    /// Those that the present step is about.
    std::vector<Engine::Ref<Tower>> m_Towers;
};
