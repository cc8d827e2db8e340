#pragma once

#include "engine/scene/DataAsset.h"

class Actor;

/// A yes-or-no question about an actor. It is an asset that many brains share, so it keeps nothing about any of them.
class BrainDecision : public Engine::DataAsset {
public:
    virtual bool Decide(Actor& actor) const = 0;
};
