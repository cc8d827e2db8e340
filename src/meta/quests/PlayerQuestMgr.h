#pragma once

#include "engine/scene/Component.h"

/// The scene's manager of the player's quest line.
class PlayerQuestMgr final : public Engine::Component {};
