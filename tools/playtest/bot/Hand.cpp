#include "playtest/bot/Hand.h"

#include "engine/scene/World.h"
#include "playtest/Gestures.h"
#include "ui/battle/tutorial/HandTutorial.h"

namespace Playtest {
namespace {

using Engine::Ref;
using Engine::Vec2;

constexpr double SlideLimit = 10.0;

/// A hand that covers more than this in one frame has jumped back to its start.
constexpr float JumpDistance = 0.5f;

struct Slide {
    Vec2 start;
    Vec2 end;
};

Ref<HandTutorial> FindHand() {
    for (HandTutorial* hand : Engine::World::Get().FindAll<HandTutorial>()) {
        if (hand->IsActiveAndEnabled()) {
            return hand;
        }
    }
    return {};
}

Slide WatchSlide(Driver& game, const Ref<HandTutorial>& hand) {
    Slide slide{hand->GetObject().Position(), hand->GetObject().Position()};
    const auto hasJumped = [&] {
        slide.end = std::exchange(slide.start, hand->GetObject().Position());
        return Engine::Distance(slide.start, slide.end) > JumpDistance;
    };
    game.RunUntil(hasJumped, SlideLimit, "the end of the hand's slide");
    return slide;
}

} // namespace

bool FollowHand(Driver& game) {
    const Ref<HandTutorial> hand = FindHand();
    if (!hand) {
        return false;
    }
    // A hand that taps is a child of its button.
    if (hand->GetObject().Parent()) {
        game.Tap(ToWindow(hand->GetObject().Position()));
    } else {
        const Slide slide = WatchSlide(game, hand);
        game.Drag(ToWindow(slide.start), ToWindow(slide.end));
    }
    return true;
}

} // namespace Playtest
