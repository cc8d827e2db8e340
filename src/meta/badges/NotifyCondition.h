#pragma once

#include "engine/scene/Component.h"

class BaseScene;

/// One reason for a badge to light.
class NotifyCondition : public Engine::Component {
public:
    virtual bool Validate(BaseScene& scene) const = 0;
};
