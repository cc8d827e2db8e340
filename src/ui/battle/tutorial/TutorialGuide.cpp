/*
 * Turns the tutorial's present step into what the player sees and may touch. The manager announces
 * a step, `OnStepEntered` reads the tutorial and the step from the save, and one method per lesson
 * arranges the hand, the caption, the blocker and the raised objects through the overlay. Steps
 * build on each other: many leave in place what the step before them laid out, so they rely on
 * being entered in order. `m_Towers` outlives the method that fills it, because a refused drop
 * raises the same towers again.
 */
#include "ui/battle/tutorial/TutorialGuide.h"

#include "battle/ChapterMode.h"
#include "battle/grid/Grid2D.h"
#include "battle/towers/Tower.h"
#include "battle/units/states/HeroStates.h"
#include "engine/input/Pointer.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "ui/battle/UIChapter_Main.h"
#include "ui/battle/hud/UIChapter_UltimateHud.h"

namespace {

/// The ultimate's cooldown for the first moment of the hero's entrance, and how long that moment is.
constexpr float EntranceSeconds = 1.0f;

TutorialManager& Tutorial() {
    return TutorialManager::Instance();
}

ChapterMode& Mode() {
    return *Tutorial().Mode();
}

UIChapter_Main& Hud() {
    return *Tutorial().Hud();
}

// Does not check the reference, so it is only for steps in which the hero exists.
// `StopWatchingHero` can run without one and looks at the reference itself.
Actor& TheHero() {
    return *Mode().HeroReference->Value();
}

} // namespace

void TutorialGuide::Describe(Engine::Schema<TutorialGuide>& schema) {
    schema.Required("overlay", &TutorialGuide::m_Overlay);
    schema.Required("actorReference", &TutorialGuide::m_ActorReference);
}

void TutorialGuide::OnCreate() {
    Tutorial().OnStepEntered().Add({this, &TutorialGuide::OnStepEntered});
    Tutorial().OnPurchasesLeft().Add({this, &TutorialGuide::OnPurchasesLeft});
    Tutorial().OnDropRefused().Add({this, &TutorialGuide::RaiseTowers});
    GameCore::Event().Subscribe(this, &TutorialGuide::OnGameEnd);
}

void TutorialGuide::OnStepEntered() {
    const TutorialSave& progress = Tutorial().Data();
    // Any value other than `Tut1` is staged as the second tutorial.
    if (progress.curTut == static_cast<int>(Constant::Tut::Tut1)) {
        StageFirst(static_cast<Tut1Step>(progress.curStep));
    } else {
        StageSecond(static_cast<Tut2Step>(progress.curStep));
    }
}

void TutorialGuide::OnGameEnd(const GameEndEventArgs&) {
    // The fence can fall during the hero's entrance, and the next step must not stop the clock under the defeat.
    StopWatchingHero();
    StepAside();
}

void TutorialGuide::Say(std::string_view term) {
    m_Overlay->ShowText(Engine::Translate(term));
}

// The overlay's `Clear` deals only with the blocker and the raised objects, so the hand and the
// caption are hidden separately.
void TutorialGuide::StepAside() {
    m_Overlay->HideHand();
    m_Overlay->HideText();
    m_Overlay->Clear();
}

// The first tutorial

void TutorialGuide::StageFirst(Tut1Step step) {
    switch (step) {
    case Tut1Step::BuyFirst: TeachBuying(); break;
    // The hand, the blocker and the raised button of `BuyFirst` stay as they are; only the caption
    // changes.
    case Tut1Step::BuySecond: Say("Tutorial/BuySecond"); break;
    case Tut1Step::Merge: TeachMerging(); break;
    case Tut1Step::Move: StartRoutine(TeachMoving()); break;
    // `ShowHand` puts back the tower and the nodes of the step before, and `None` lifts the
    // blocker. The caption with the count comes from `OnPurchasesLeft`.
    case Tut1Step::BuyMore: m_Overlay->ShowHand(LockType::None, Hud().BuyObject()); break;
    case Tut1Step::StartWave: TeachStarting(); break;
    case Tut1Step::Fight:
        StepAside();
        // `TeachBuying` hid it.
        Hud().PauseObject().SetActive(true);
        break;
    }
}

// Hides the buttons that belong to later steps: `TeachStarting` brings back the first, and `Fight`
// the second.
void TutorialGuide::TeachBuying() {
    Hud().StartWaveOnObject().SetActive(false);
    Hud().PauseObject().SetActive(false);
    m_Overlay->ShowHand(LockType::Black, Hud().BuyObject());
    Say("Tutorial/BuyFirst");
}

void TutorialGuide::TeachMerging() {
    // Needs at least two towers in the storage. They are kept in `m_Towers` before `RaiseTowers`
    // is called, since that reads them from there.
    const SOStorageTower& towers = *Mode().TowerStorage;
    m_Towers = {towers[0], towers[1]};
    // Puts back the buy button but leaves the blocker up, which the overlay's own `Clear` would
    // lift.
    m_Overlay->Raised().Clear();
    RaiseTowers();
    m_Overlay->Slide(towers[0]->Position(), towers[1]->Position());
    Say("Tutorial/Merge");
}

Engine::Routine TutorialGuide::TeachMoving() {
    m_Overlay->HideHand();
    m_Overlay->Raised().Clear();
    // A drop that is refused during the wait below then finds no merged tower to raise.
    m_Towers.clear();

    // The two are gone, and the host has yet to build what they make. The blocker stays meanwhile.
    co_await Engine::Until([] { return Mode().TowerStorage->Count() > 0; });
    const Engine::Ref<Tower> tower = (*Mode().TowerStorage)[0];
    const GridNodeBase* target = tower->TutorialDestination();
    if (!target) {
        // Without a destination there is nothing to drag, so the manager is told of a drop at once
        // and does not wait for one.
        Tutorial().CheckDrop2NodeSuccess();
        co_return;
    }

    const GridNodeBase& origin = *tower->Constrain().GridNode();
    // Both ends of the slide are raised along with the tower, so that the player sees above the
    // blocker where it stands and where it should go.
    m_Overlay->Raised().ChangeLayer(origin.GetObject());
    m_Overlay->Raised().ChangeLayer(target->GetObject());
    m_Towers = {tower};
    RaiseTowers();
    m_Overlay->Slide(origin.Data().Position(), target->Data().Position());
    Say("Tutorial/Move");
}

// Runs again after each refused drop. Raising a tower twice does no harm, because the undo steps
// run backwards and end at its first state.
void TutorialGuide::RaiseTowers() {
    for (const Engine::Ref<Tower>& tower : m_Towers) {
        m_Overlay->Raised().ChangeLayer(tower->GetObject());
        m_Overlay->Raised().ChangeLayer(tower->LevelHud().GetObject());
    }
}

void TutorialGuide::OnPurchasesLeft(int purchases) {
    // The number is put in after the translation, so each language can place it where it needs to.
    m_Overlay->ShowText(Engine::Format(Engine::Translate("General/Buy more times"), purchases));
}

void TutorialGuide::TeachStarting() {
    // The hand becomes a child of this button and shows only while the button does.
    Hud().StartWaveOnObject().SetActive(true);
    m_Overlay->ShowHand(LockType::None, Hud().StartWaveOnObject());
    Say("Tutorial/StartWave");
}

// The second tutorial

void TutorialGuide::StageSecond(Tut2Step step) {
    switch (step) {
    // Nothing is laid over the battle until the hero appears.
    case Tut2Step::CutIn: break;
    case Tut2Step::HeroAppears: PresentHero(); break;
    case Tut2Step::CastUltimate: TeachUltimate(); break;
    case Tut2Step::Fight: ResumeBattle(); break;
    }
}

void TutorialGuide::PresentHero() {
    // A tower that was still in hand would restart the clock when it is let go.
    Engine::Pointer::Get().Cancel();
    m_Overlay->ShowLock(LockType::Black);
    m_Overlay->Raised().RayCast(TheHero().GetObject());
    // Lasts until `StopWatchingHero`, which is called when the ultimate is taught or the game
    // ends.
    TheHero().Animation().SubscribeEvent({this, &TutorialGuide::OnHeroEvent});
    StartRoutine(GiveUltimateItsCooldown());
}

Engine::Routine TutorialGuide::GiveUltimateItsCooldown() {
    Hud().UltimateHud().ShowCDT(EntranceSeconds);
    co_await Engine::Seconds(EntranceSeconds);
    // Looked up after the wait, so this is the stat as it stands once the entrance is over.
    Hud().UltimateHud().ShowCDT(TheHero().Stat().GetValue(StatKey::CooldownModifier));
}

void TutorialGuide::OnHeroEvent(const Engine::TrackEntry& track, const Engine::RigEvent& event) {
    // Both names must match, and case counts: the track is "Appear", the event "appear".
    if (track.Name() == "Appear" && event.name == "appear") {
        Tutorial().CheckHeroAppeared();
    }
}

void TutorialGuide::StopWatchingHero() {
    if (const Engine::Ref<Actor>& hero = Mode().HeroReference->Value()) {
        // Object and method must be the same pair that `PresentHero` subscribed.
        hero->Animation().UnsubcribeEvent({this, &TutorialGuide::OnHeroEvent});
    }
}

void TutorialGuide::TeachUltimate() {
    StopWatchingHero();
    TheHero().Fsm().ChangeState<Hero_Idle_State>();
    // Game time stands still from here until `ResumeBattle`. The overlay's fades go on, since they
    // use real time.
    Engine::Time::SetScale(0.0f);

    Engine::Object& button = Hud().UltimateHud().BtnOn();
    m_Overlay->Raised().RayCast(button);
    // Not `ShowHand`, which would put the raised hero back and set the blocker anew; the black one
    // of `PresentHero` stays.
    m_Overlay->TapOn(button);
    Say("Tutorial/Ultimate");
}

void TutorialGuide::ResumeBattle() {
    // Back to the speed chosen for this battle, which need not be 1: a battle at 2 goes on at 2.
    Engine::Time::SetScale(Mode().TimeScale->Value());
    StepAside();
    if (const Engine::Ref<Actor>& healed = m_ActorReference->Value()) {
        // The amount is the whole maximum, which covers any loss: at 30 of 100, 70 are missing and
        // 100 are given.
        healed->Health().Healing(healed->Health().MaxHealth());
    }
}
