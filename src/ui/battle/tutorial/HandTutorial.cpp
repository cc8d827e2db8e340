/*
 * Animates a pointing hand that either taps in place or slides between two points. `Set` picks the
 * scale and the animation, `Move` is a routine that carries the hand a little further each frame,
 * and `Dismiss` shrinks it and then destroys its object. The slide follows game time but the
 * shrinking follows real time, so a hand can still vanish while the clock stands still.
 */
#include "ui/battle/tutorial/HandTutorial.h"

#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

using Engine::Vec2;

namespace {

constexpr float InterfaceScale = 120.0f;
constexpr float ArrivalDistance = 0.001f;

/// The hand fades in and out this near to the ends of a repeated slide, which hides its jump back.
constexpr float FadeDistance = 0.2f;

constexpr float ShrinkSeconds = 0.12f;

// A step that would reach or pass the target lands exactly on it, so the hand never swings around
// its end and a zero vector is never normalized.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    return Engine::Distance(from, to) <= step ? to : from + Engine::Normalized(to - from) * step;
}

} // namespace

void HandTutorial::Describe(Engine::Schema<HandTutorial>& schema) {
    schema.Required("graphic", &HandTutorial::graphic);
    schema.Field("speed", &HandTutorial::speed);
    schema.Required("fx", &HandTutorial::fx);
}

void HandTutorial::Set(bool isUI, HandType type) {
    if (isUI) {
        graphic->GetObject().SetLocalScale(Vec2(InterfaceScale));
    }
    graphic->SetAnimation(type == HandType::Click ? "Click" : "idle", true);
}

Engine::Routine HandTutorial::Move(Vec2 posStart, Vec2 posEnd, bool isLoop) {
    Engine::Object& hand = GetObject();
    JumpTo(posStart);
    // With `isLoop` this has no end of its own, and whoever started the routine has to stop it.
    while (true) {
        hand.SetPosition(MoveTowards(hand.Position(), posEnd, speed * Engine::Time::Delta()));
        if (Engine::Distance(hand.Position(), posEnd) < ArrivalDistance) {
            if (!isLoop) {
                co_return;
            }
            JumpTo(posStart);
        }
        if (isLoop) {
            const Vec2 at = hand.Position();
            // At 0.1 from the nearer end the alpha is 0.1 / 0.2 = 0.5; from 0.2 on it is 1.
            const float toNearerEnd = std::min(Engine::Distance(at, posStart), Engine::Distance(at, posEnd));
            graphic->SetAlpha(Engine::Clamp01(toNearerEnd / FadeDistance));
        }
        co_await Engine::NextFrame();
    }
}

void HandTutorial::JumpTo(Vec2 position) const {
    // Off during the jump, so that no trail is drawn from the old place to the new one.
    fx->SetActive(false);
    GetObject().SetPosition(position);
    fx->SetActive(true);
}

void HandTutorial::Dismiss() {
    SetEnabled(false);
    fx->SetActive(false);
    const auto remove = [this] { Engine::Destroy(GetObject()); };
    Engine::Tween::Scale(GetObject(), Vec2(0.0f), ShrinkSeconds).SetRealTime().OnComplete({this, remove});
}
