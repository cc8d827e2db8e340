#pragma once

class BaseScene;

/// A badge: the small mark that tells the player that something is waiting.
class INotifiable {
public:
    virtual ~INotifiable() = default;

    /// Lights the badge or puts it out.
    virtual void Validate(BaseScene& scene) = 0;
};
