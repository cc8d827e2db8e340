#pragma once

/// A component on or below a `MultiTaskSkill` that hears of the skill's interruption, whether or not it was at work.
class IStopHandler {
public:
    virtual void OnStop() = 0;

protected:
    ~IStopHandler() = default;
};
