#pragma once

#include "engine/animation/Skeleton.h"

enum class HandType { Click, Move };

/// The tutorial's pointing hand. Its origin is the spot that the player is to touch.
class HandTutorial final : public Engine::Component {
public:
    static void Describe(Engine::Schema<HandTutorial>& schema);

    /// `isUI` is for a hand under a widget, whose space is measured in pixels.
    void Set(bool isUI, HandType type);

    /// Slides from one point of the world to another, in game time. With `isLoop` it does so over and over.
    Engine::Routine Move(Engine::Vec2 posStart, Engine::Vec2 posEnd, bool isLoop);

    /// Disables it at once, and destroys its object once that has shrunk away.
    void Dismiss();

private:
    void JumpTo(Engine::Vec2 position) const;

    Engine::Ref<Engine::SkeletonAnimation> graphic;

    /// World units a second.
    float speed = 5.0f;

    /// The trail of a slide.
    Engine::Ref<Engine::Object> fx;
};
