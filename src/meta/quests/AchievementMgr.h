#pragma once

#include "engine/scene/Component.h"

/// The scene's manager of the achievements.
class AchievementMgr final : public Engine::Component {};
