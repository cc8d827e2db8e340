/*
 * Turns the bot commands into runs of a battle or campaign bot and writes the outcome into the
 * request's answer. A handler reads its arguments, lets the bot play to its end on the request's
 * game, and then reports. Bots count time in frames, which are divided by the frame rate here to
 * give seconds or minutes. Bad arguments and a missed tutorial goal end in an error instead of an
 * answer.
 */
#include "battle/tutorial/TutorialManager.h"
#include "engine/time/Time.h"
#include "playtest/Commands.h"
#include "playtest/bot/BattleBot.h"
#include "playtest/bot/CampaignBot.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace Playtest {
namespace {

/// To that many digits after the point.
double Rounded(double number, int digits) {
    // For 12.34 and one digit, the scale is 10: 123.4 rounds to 123, which gives 12.3.
    const double scale = std::pow(10.0, digits);
    return std::round(number * scale) / scale;
}

/// The style of a sensible player at the speed that the first argument gives, 2 by default.
BattleStyle SensibleAt(const Request& request) {
    const std::int64_t speed = request.arguments.Has(0) ? request.arguments.Count(0) : 2;
    if (speed != 1 && speed != 2) {
        Engine::Fail("the speed is 1 or 2, not {}", speed);
    }
    return speed == 2 ? BattleStyle::Sensible : BattleStyle::Slow;
}

void RunBattle(const Request& request, BattleStyle style) {
    // Taken before the bot exists, so that the count covers all the frames it plays.
    const auto firstFrame = Engine::Time::Frame();
    BattleBot bot(request.game, style);
    // Any result other than a victory is reported as a defeat.
    request.answer["result"] = bot.Play() == BattleResult::Victory ? "victory" : "defeat";
    request.answer["waves"] = bot.WavesCleared();
    request.answer["frames"] = Engine::Time::Frame() - firstFrame;
    request.answer["longestWave"] = Rounded(static_cast<double>(bot.LongestWave()) / Driver::FramesPerSecond, 0);
    request.answer["longestWaveId"] = bot.LongestWaveId();
}

void PlayBattle(const Request& request) {
    RunBattle(request, SensibleAt(request));
}

void PlayIdle(const Request& request) {
    RunBattle(request, BattleStyle::Idle);
}

void PlayTutorial(const Request& request) {
    const std::int64_t number = request.arguments.Count(0);
    const std::optional step = request.arguments.Has(1) ? std::optional(request.arguments.Count(1)) : std::nullopt;
    const auto isThere = [&] {
        const TutorialSave& progress = TutorialManager::Instance().Data();
        // With a step, the tutorial must stand at exactly that step; without one, it must be
        // complete. In both cases it must still be the current tutorial.
        return progress.curTut == number &&
               (step ? progress.curStep == *step : progress.IsComplete(static_cast<Constant::Tut>(number)));
    };
    // Undecided means that the bot stopped before the battle was won or lost, which is the one
    // outcome that counts as success here.
    if (BattleBot(request.game).Play(isThere) != BattleResult::Undecided) {
        Engine::Fail("the battle ended before the tutorial got there");
    }
}

Json Describe(const ChapterRecord& chapter) {
    constexpr double framesPerMinute = 60.0 * Driver::FramesPerSecond;
    return {
        {"wins", chapter.wins},
        {"losses", chapter.losses},
        {"minutes", Rounded(static_cast<double>(chapter.frames) / framesPerMinute, 1)},
        {"longestWave", Rounded(static_cast<double>(chapter.longestWave) / Driver::FramesPerSecond, 0)},
        {"longestWaveId", chapter.longestWaveId},
        {"levels", {chapter.lowestLevel, chapter.highestLevel}},
    };
}

void PlayCampaign(const Request& request) {
    constexpr std::int64_t unlimited = std::numeric_limits<int>::max();
    // The limit is applied to the 64-bit count before the cast, so a number too large for an int
    // becomes the largest int instead of overflowing. Without the argument, the same limit stands
    // for no limit.
    const auto battles =
        static_cast<int>(request.arguments.Has(1) ? std::min(request.arguments.Count(1), unlimited) : unlimited);
    const CampaignRecord record = CampaignBot(request.game, SensibleAt(request)).Play(battles);
    request.answer["cleared"] = record.cleared;
    request.answer["battles"] = record.battles;
    request.answer["days"] = Rounded(record.days, 2);
    Json& chapters = request.answer["chapters"] = Json::array();
    for (const ChapterRecord& chapter : record.chapters) {
        chapters.push_back(Describe(chapter));
    }
}

} // namespace

CommandTable BotCommands() {
    return {
        {"bot battle [SPEED]", PlayBattle},
        {"bot idle", PlayIdle},
        {"bot tutorial NUMBER [STEP]", PlayTutorial},
        {"bot campaign [SPEED [BATTLES]]", PlayCampaign},
    };
}

} // namespace Playtest
