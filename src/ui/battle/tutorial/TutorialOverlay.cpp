/*
 * Lays a blocker, raised objects, a hand and a caption over the battle, each of which can be
 * changed without the others. `ShowHand` combines the first three for a button, while `TapOn` and
 * `Slide` replace only the hand. At most one hand is current, and making a new one dismisses the
 * last.
 */
#include "ui/battle/tutorial/TutorialOverlay.h"

namespace {

constexpr float FadeSeconds = 0.2f;

/// In real time, since a lesson may hold the battle still.
void Fade(Engine::Tween& fade, Engine::CanvasGroup& group, bool isShown) {
    // A fade still under way would otherwise go on writing the same alpha as the new one.
    fade.Kill();
    fade = Engine::Tween::Fade(group, isShown ? 1.0f : 0.0f, FadeSeconds).SetRealTime();
}

} // namespace

void TutorialOverlay::Describe(Engine::Schema<TutorialOverlay>& schema) {
    schema.Required("blackLock", &TutorialOverlay::blackLock);
    schema.Required("transparentLock", &TutorialOverlay::transparentLock);
    schema.Required("caption", &TutorialOverlay::m_Caption);
    schema.Required("bubble", &TutorialOverlay::m_Bubble);
    schema.Required("txt", &TutorialOverlay::txt);
    schema.Required("hand", &TutorialOverlay::m_HandTemplate);
}

// The blocker

void TutorialOverlay::ShowLock(LockType type) {
    // Each call sets both blockers, so choosing one always switches the other off, and `None`
    // switches off both.
    transparentLock->SetActive(type == LockType::Transparent);
    blackLock->SetBlocksTouches(type == LockType::Black);
    Fade(m_LockFade, *blackLock, type == LockType::Black);
}

void TutorialOverlay::Clear() {
    m_Raised.Clear();
    ShowLock(LockType::None);
}

// The hand

void TutorialOverlay::ShowHand(LockType lockType, Engine::Object& button) {
    // Has to come before the button is raised, or it would put that back too.
    m_Raised.Clear();
    ShowLock(lockType);
    m_Raised.RayCast(button);
    TapOn(button);
}

void TutorialOverlay::TapOn(Engine::Object& button) {
    // As the button's child it hides whenever the button does.
    CreateHand(true, HandType::Click, &button);
}

void TutorialOverlay::Slide(Engine::Vec2 start, Engine::Vec2 end) {
    CreateHand(false, HandType::Move, nullptr);
    // Loops until `HideHand` stops it through `handMove`.
    handMove = hand->StartRoutine(hand->Move(start, end, true));
}

void TutorialOverlay::CreateHand(bool isUI, HandType type, Engine::Object* parent) {
    HideHand();
    hand = Engine::Instantiate(m_HandTemplate, {.parent = parent});
    hand->Set(isUI, type);
}

void TutorialOverlay::HideHand() {
    handMove.Stop();
    if (hand) {
        // The member is emptied first, so a hand that is still shrinking is out of reach here and
        // a second call does nothing.
        std::exchange(hand, {})->Dismiss();
    }
}

// The caption

void TutorialOverlay::ShowText(std::string_view text) {
    txt->SetText(text);
    // Off and on again, because activating what is already active would not start it anew.
    m_Bubble->SetActive(false);
    m_Bubble->SetActive(true);
    Fade(m_CaptionFade, *m_Caption, true);
}

void TutorialOverlay::HideText() {
    Fade(m_CaptionFade, *m_Caption, false);
}
