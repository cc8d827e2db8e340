#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Facility.h"

namespace Engine {

class SocialPlatform : public Facility<SocialPlatform> {
public:
    virtual ~SocialPlatform() = default;

    /// `onFinished` comes in a later frame, and `IsInitialized` then tells how it went. `onGameShown` hears false when
    /// the platform's own overlay hides the game, and true when it goes.
    virtual void Initialize(Action onFinished, Delegate<void(bool)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;

    /// Reports that the game has been opened.
    virtual void ActivateApp() = 0;
};

} // namespace Engine
