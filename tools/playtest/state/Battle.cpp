#include "battle/SavedTowers.h"
#include "battle/shared/ActorSets.h"
#include "battle/shared/SOStorageTower.h"
#include "battle/units/actors/Actor.h"
#include "player/records/progress/ChapterBagSave.h"
#include "playtest/State.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

/// Neither the fence nor the dying count.
auto CountLiving(std::string_view setName, ActorType side) {
    return std::ranges::count_if(
        Engine::Assets::Get().Load<ActorSet>(setName).Actors(),
        [side](const Engine::Ref<Actor>& actor) { return actor && actor->ActorType() == side && !actor->IsDead(); });
}

} // namespace

void DescribeBattle(Json& state) {
    Json& towers = state["towers"] = Json::array();
    for (const TowerSave& tower : SavedTowers::Capture(Engine::Assets::Get().Load<SOStorageTower>("TowerStorage"))) {
        towers.push_back({{"type", static_cast<int>(tower.Type)},
                          {"level", tower.Id},
                          {"column", tower.NodeX},
                          {"row", tower.NodeY}});
    }
    state["allies"] = CountLiving("ActiveAllies", ActorType::Ally);
    state["enemies"] = CountLiving("ActiveEnemies", ActorType::Enemy);
}

} // namespace Playtest
