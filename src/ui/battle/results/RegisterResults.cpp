/*
 * Adds the six pop-ups of this folder to the registry; `ResultView` and `PausingView` serve as
 * their bases and are not added themselves.
 */
#include "ui/battle/results/RegisterResults.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "ui/battle/results/PauseViews.h"
#include "ui/battle/results/UIChapter_Lose.h"
#include "ui/battle/results/UIChapter_Revial.h"
#include "ui/battle/results/UIChapter_Victory.h"

void RegisterResultsClasses(Engine::ClassRegistry& registry) {
    registry.Add<UIChapter_Victory, UIChapter_Lose, UIChapter_Revial>();
    registry.Add<UIChapter_Pause, UIChapter_Quit, UIChapter_Replay>();
}
