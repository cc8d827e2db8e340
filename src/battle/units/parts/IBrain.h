#pragma once

#include "battle/units/parts/ActorPart.h"

/// Decides which state its actor is in.
class IBrain : public ActorPart {
public:
    /// A locked brain does nothing at all.
    virtual bool Lock() const = 0;
    virtual void SetLock(bool locked) = 0;

    virtual void OnUpdate() = 0;
};
