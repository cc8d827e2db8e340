#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/TweenRunner.h"
#include "framework/timers/TimeItem.h"
#include "player/save/GameData.h"
#include "playtest/Commands.h"
#include "playtest/bot/BattleBot.h"
#include "playtest/bot/Menu.h"

#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <array>
#include <cmath>
#include <fstream>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define PLAYTEST_HAS_SANITIZERS
#endif
#endif

namespace Playtest {
namespace {

constexpr double LoadingLimit = 60.0;

/// The counts that a leak makes grow, in the order in which they are answered.
constexpr std::array Counted{"objects", "listeners", "routines", "tweens", "timers"};

double Mebibytes(double bytes) {
    return std::round(bytes / (1024.0 * 1024.0) * 10.0) / 10.0;
}

/// What the allocator has handed out and not had back.
double HeapInUse() {
#ifdef PLAYTEST_HAS_SANITIZERS
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

double ResidentMemory() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0.0;
    double resident = 0.0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

Json Census() {
    return {
        {"objects", Engine::Object::LiveCount()},       {"listeners", Engine::LiveListenerCount()},
        {"routines", Engine::Scheduler::Get().Count()}, {"tweens", Engine::TweenRunner::Get().Count()},
        {"timers", Core::TimeItem::RegisteredCount()},  {"heap", Mebibytes(HeapInUse())},
        {"rss", Mebibytes(ResidentMemory())},
    };
}

void TakeCensus(const Request& request) {
    request.answer.update(Census());
}

/// Shows the loading view for the scene, as the game does, and waits until the scene is there.
void ChangeScene(Driver& game, std::string_view scene) {
    LoadScene(scene);
    game.RunUntil([scene] { return Engine::Scenes::Get().ActiveName() == scene; }, LoadingLimit,
                  fmt::format("the scene {}", scene));
}

/// Answers the menu's pop-ups, a battle's result among them, until for a second none is left to answer.
void SettleInMenu(Driver& game) {
    constexpr int Turn = Driver::FramesPerSecond / 4;
    int quietTurns = 0;
    for (int turn = 0; quietTurns < 4; ++turn) {
        if (turn > 60 * 4) {
            Engine::Fail("the menu has not settled for a minute: {}", DescribeScreen());
        }
        quietTurns = Menu::AnswerPopup(Sight(game)) ? 0 : quietTurns + 1;
        game.Step(Turn);
    }
}

/// Plays battles and changes scenes in between, and takes a census in the menu after each battle. The first census,
/// after the first battle has made everything that a battle makes once, is the mark that no later one may pass.
void Soak(const Request& request) {
    Driver& game = request.game;
    const std::int64_t changes = request.arguments.Count(0);
    const std::int64_t battles = request.arguments.Count(1);
    if (battles < 2 || changes < 2 * battles) {
        Engine::Fail("it takes two battles or more, and two scene changes for each battle: {} for {} is too few",
                     changes, battles);
    }
    game.RunUntil([] { return GameData::S() && GameData::S()->IsInitialized(); }, LoadingLimit, "the player's save");
    if (Engine::Scenes::Get().ActiveName() != "Main") {
        ChangeScene(game, "Main");
    }
    SettleInMenu(game);

    Json& checkpoints = request.answer["checkpoints"] = Json::array();
    std::int64_t changed = 0;
    for (std::int64_t battle = 1; battle <= battles; ++battle) {
        ChangeScene(game, "Game");
        BattleBot(game).Play();
        ChangeScene(game, "Main");
        changed += 2;
        // The changes besides the battles' are spread evenly: visits to a battle that is left at once, and where one
        // is left over, a return to the menu.
        const std::int64_t due = 2 * battle + (changes - 2 * battles) * battle / battles;
        while (changed < due) {
            if (due - changed >= 2) {
                ChangeScene(game, "Game");
                game.Wait(1.0);
                ChangeScene(game, "Main");
                changed += 2;
            } else {
                ChangeScene(game, "Main");
                ++changed;
            }
        }
        SettleInMenu(game);
        Json checkpoint = {{"battles", battle}, {"changes", changed}};
        checkpoint.update(Census());
        // Also in the log, so that a long run shows its way and a failed one what it had counted.
        Engine::Log::Info("Census: {}", checkpoint.dump());
        checkpoints.push_back(std::move(checkpoint));
    }

    const Json& mark = checkpoints.front();
    std::vector<std::string> grown;
    for (const char* count : Counted) {
        for (const Json& checkpoint : checkpoints) {
            if (checkpoint[count] > mark[count]) {
                grown.push_back(fmt::format("{} from {} to {} by battle {}", count, mark[count].get<int>(),
                                            checkpoint[count].get<int>(), checkpoint["battles"].get<int>()));
                break;
            }
        }
    }
    if (!grown.empty()) {
        Engine::Fail("after the first battle, the {}", fmt::join(grown, ", "));
    }
}

} // namespace

CommandTable SoakCommands() {
    return {
        {"census", TakeCensus},
        {"soak CHANGES BATTLES", Soak},
    };
}

} // namespace Playtest
