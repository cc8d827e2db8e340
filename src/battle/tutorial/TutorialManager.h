#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"
#include "player/records/progress/TutorialSave.h"

class ChapterMode;
class UIChapter_Main;
struct EndSpawnWaveEventArgs;
struct StartWaveEventArgs;
struct TutorialCompleteTutEventArgs;
struct TutorialStartTutEventArgs;

/// The steps of the first tutorial, named after what the player is to do.
enum class Tut1Step { BuyFirst = 1, BuySecond, Merge, Move, BuyMore, StartWave, Fight };

/// The steps of the second, which brings the hero.
enum class Tut2Step { CutIn = 1, HeroAppears, CastUltimate, Fight };

/// Keeps the progress of the two tutorials. It is placed in "Main" and outlasts the scenes.
///
/// The battle reports what the player has done through the `Check` hooks, each of which does nothing outside its own
/// step. The guide, which shows the steps, listens to the signals.
class TutorialManager final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TutorialManager>& schema);

    /// An `Error` when there is none, as in a battle that was not entered through "Main".
    static TutorialManager& Instance();

    // Progress

    /// The working copy, taken at the manager's start. The player's own record changes only when a tutorial completes,
    /// so one that is interrupted begins again.
    const TutorialSave& Data() const { return data; }
    TutorialSave& Data() { return data; }

    /// A tutorial stays at its last step after it has completed.
    bool IsAt(Tut1Step step) const { return IsAt(Constant::Tut::Tut1, static_cast<int>(step)); }
    bool IsAt(Tut2Step step) const { return IsAt(Constant::Tut::Tut2, static_cast<int>(step)); }

    /// Begun and not complete.
    bool IsRunning(Constant::Tut tut) const { return data.curTut == static_cast<int>(tut) && !data.IsComplete(tut); }

    // The battle

    /// At every battle's start. It forgets the step of a tutorial that the last battle left unfinished. The
    /// subscriptions end with the scene's event bus.
    void Init(ChapterMode& mode);

    /// None outside a battle.
    const Engine::Ref<ChapterMode>& Mode() const { return cMode; }

    /// The battle's screen reports itself at its start. None before that, and outside a battle.
    void SetUI(Engine::Ref<UIChapter_Main> hud) { cMain = hud; }
    const Engine::Ref<UIChapter_Main>& Hud() const { return cMain; }

    /// Whether the battle stands at the tutorial's chapter and wave, and the tutorial is not complete.
    bool ConditionStartTut1() const { return IsDue(Constant::Tut::Tut1, CS1Chapter, CS1Wave); }
    bool ConditionStartTut2() const { return IsDue(Constant::Tut::Tut2, CS2Chapter, CS2Wave); }

    // Hooks

    void CheckBuyTowerSuccess();
    void CheckMergeTowerSuccess() { LeaveIfAt(Tut1Step::Merge); }
    void CheckDrop2NodeSuccess();

    /// A tower was let go somewhere else than the step asks for.
    void OnDropTowerFailure();

    void CheckSpawnHero() { LeaveIfAt(Tut2Step::CutIn); }
    void CheckHeroAppeared() { LeaveIfAt(Tut2Step::HeroAppears); }
    void CheckSkillNewHero() { LeaveIfAt(Tut2Step::CastUltimate); }

    // Signals

    /// A step has been entered, a tutorial's first one too.
    Engine::Signal<>& OnStepEntered() { return m_OnStepEntered; }

    /// The number for the caption of `Tut1Step::BuyMore`: after entering it, and after each purchase but the last.
    Engine::Signal<int>& OnPurchasesLeft() { return m_OnPurchasesLeft; }

    /// The step's towers have to be raised again.
    Engine::Signal<>& OnDropRefused() { return m_OnDropRefused; }

private:
    void OnCreate() override;
    void OnStart() override;

    bool IsAt(Constant::Tut tut, int step) const;
    bool IsDue(Constant::Tut tut, int chapter, int wave) const;

    void OnStartTutHandler(const TutorialStartTutEventArgs& args);
    void OnStartWaveHandler(const StartWaveEventArgs&);
    void OnEndSpawnWaveHandler(const EndSpawnWaveEventArgs&);
    void OnCompeleteTutHandler(const TutorialCompleteTutEventArgs& args);

    template <class Step>
    void LeaveIfAt(Step step) {
        if (IsAt(step)) {
            IncreaseStep();
        }
    }

    void Begin(Constant::Tut tut);
    void IncreaseStep();
    void AskForPurchases(int purchases);
    void Complete(Constant::Tut tut);

    int CS1Chapter = 0;
    int CS1Wave = 0;
    int CS2Chapter = 1;
    int CS2Wave = 3;

    /// Cloned into the battle in which a tutorial begins. Without one the steps pass unseen.
    Engine::Template<> m_GuideTemplate;
    Engine::Ref<Engine::Object> m_Guide;

    TutorialSave data;
    Engine::Ref<ChapterMode> cMode;
    Engine::Ref<UIChapter_Main> cMain;

    /// The purchases that `Tut1Step::BuyMore` needs after the next one.
    int count = 0;

    Engine::Signal<> m_OnStepEntered;
    Engine::Signal<int> m_OnPurchasesLeft;
    Engine::Signal<> m_OnDropRefused;
};
