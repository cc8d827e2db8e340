#pragma once

#include "engine/scene/Component.h"

/// The scene's manager of the daily quests.
class DailyQuestMgr final : public Engine::Component {};
