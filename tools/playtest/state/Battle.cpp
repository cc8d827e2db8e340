#include "battle/SavedTowers.h"
#include "battle/shared/ActorSets.h"
#include "battle/shared/SOStorageTower.h"
#include "battle/units/actors/Actor.h"
#include "player/records/progress/ChapterBagSave.h"
#include "playtest/State.h"

#include <nlohmann/json.hpp>

// Content with a variables.json of its own may lack the battle's sets, which then read as empty.

namespace Playtest {
namespace {

Json ListTowers() {
    Json towers = Json::array();
    if (const auto* storage = Engine::Assets::Get().Find<SOStorageTower>("TowerStorage")) {
        for (const TowerSave& tower : SavedTowers::Capture(*storage)) {
            towers.push_back({{"type", static_cast<int>(tower.Type)},
                              {"level", tower.Id},
                              {"column", tower.NodeX},
                              {"row", tower.NodeY}});
        }
    }
    return towers;
}

/// Neither the fence nor the dying count.
std::ptrdiff_t CountLiving(std::string_view setName, ActorType side) {
    const auto isLiving = [side](const Engine::Ref<Actor>& actor) {
        return actor && actor->ActorType() == side && !actor->IsDead();
    };
    const auto* set = Engine::Assets::Get().Find<ActorSet>(setName);
    return set ? std::ranges::count_if(set->Actors(), isLiving) : 0;
}

} // namespace

void DescribeBattle(Json& state) {
    state["towers"] = ListTowers();
    state["allies"] = CountLiving("ActiveAllies", ActorType::Ally);
    state["enemies"] = CountLiving("ActiveEnemies", ActorType::Enemy);
}

} // namespace Playtest
