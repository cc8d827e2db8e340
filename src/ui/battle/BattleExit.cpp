/*
 * Ends a battle early through one shared path, `LeaveFor`, which the two public functions call
 * with different scenes.
 */
#include "ui/battle/BattleExit.h"

#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "framework/core/Constant.h"
#include "framework/core/GameCore.h"
#include "framework/events/BattleFlowEvents.h"
#include "player/save/GameData.h"

namespace BattleExit {
namespace {

void LeaveFor(std::string_view scene) {
    // The time scale is global and survives a change of scene, so a battle left while paused at 0
    // would hand a frozen clock to the next scene.
    Engine::Time::SetScale(1.0f);
    if (ChapterSave* record = GameData::S()->ChapterBag.GetCurrentChapter()) {
        record->Reset();
    }
    Engine::Scenes::Get().Load(scene);
}

} // namespace

void Quit() {
    LeaveFor(Constant::SCENE_MAIN);
}

void Replay() {
    GameCore::Event().Fire(nullptr, GameEndEventArgs::Create());
    LeaveFor(Constant::SCENE_GAME);
}

} // namespace BattleExit
