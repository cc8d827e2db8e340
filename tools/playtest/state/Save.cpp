/*
 * Puts the player's save into the state as nested JSON, or null until there is an initialized one.
 */
#include "engine/scene/World.h"
#include "player/save/GameData.h"
#include "playtest/State.h"

#include <nlohmann/json.hpp>

namespace Playtest {

void DescribeSave(Json& state) {
    const GameData* player = Engine::World::Get().FindFirst<GameData>();
    state["save"] = player && player->IsInitialized() ? Json::parse(player->ToJson()) : Json();
}

} // namespace Playtest
