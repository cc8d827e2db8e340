#include "battle/tutorial/TutorialManager.h"
#include "engine/time/Time.h"
#include "playtest/Commands.h"
#include "playtest/bot/BattleBot.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

void PlayBattle(const Request& request) {
    const auto firstFrame = Engine::Time::Frame();
    BattleBot bot(request.game);
    request.answer["result"] = bot.Play() == BattleResult::Victory ? "victory" : "defeat";
    request.answer["waves"] = bot.WavesCleared();
    request.answer["frames"] = Engine::Time::Frame() - firstFrame;
}

void PlayTutorial(const Request& request) {
    const std::int64_t number = request.arguments.Count(0);
    const std::optional step = request.arguments.Has(1) ? std::optional(request.arguments.Count(1)) : std::nullopt;
    const auto isThere = [&] {
        const TutorialSave& progress = TutorialManager::Instance().Data();
        return progress.curTut == number &&
               (step ? progress.curStep == *step : progress.IsComplete(static_cast<Constant::Tut>(number)));
    };
    if (BattleBot(request.game).Play(isThere) != BattleResult::Undecided) {
        Engine::Fail("the battle ended before the tutorial got there");
    }
}

} // namespace

CommandTable BotCommands() {
    return {
        {"bot battle", PlayBattle},
        {"bot tutorial NUMBER [STEP]", PlayTutorial},
    };
}

} // namespace Playtest
