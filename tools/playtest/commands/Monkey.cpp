/*
 * Drives the game with random input to find errors and dead ends. Each round performs one action,
 * records it as a script line, and then checks the game; the controls found by that check are what
 * the next action chooses from. A failure of either kind ends the run with the latest lines, so
 * that the way there can be read and repeated. Outside a battle there are no cells, and moves of
 * towers turn into short waits.
 */
#include "battle/grid/Grid2D.h"
#include "battle/shared/ActorVariable.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/services/local/LocalAdvertising.h"
#include "engine/time/Time.h"
#include "engine/time/TrustedClock.h"
#include "playtest/Commands.h"
#include "playtest/Controls.h"
#include "playtest/Gestures.h"
#include "playtest/State.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <deque>

namespace Playtest {
namespace {

using Engine::Vec2;

constexpr std::int64_t Minute = std::int64_t{60} * Driver::FramesPerSecond;

/// Null outside a battle.
const Grid2D* Field() {
    // The shared variable may not be there, or may hold no map; both give null, as does a map
    // without a grid.
    const auto* reference = Engine::Assets::Get().Find<ActorVariable>("MapReference");
    const Engine::Ref<Actor>* map = reference ? &reference->Value() : nullptr;
    return map && *map ? (*map)->GetComponent<Grid2D>() : nullptr;
}

std::vector<const GridNodeBase*> Cells() {
    std::vector<const GridNodeBase*> cells;
    if (const Grid2D* grid = Field()) {
        for (int row = 0; row < grid->Height(); ++row) {
            for (int column = 0; column < grid->Width(); ++column) {
                // The grid may have no node at a position, and such gaps are left out, so the list
                // can be shorter than width times height.
                if (const GridNodeBase* cell = grid->GetNode(column, row)) {
                    cells.push_back(cell);
                }
            }
        }
    }
    return cells;
}

/// The towers on the field that a finger can pick up now, by the cell they stand on.
std::vector<const GridNodeBase*> ReachableTowers() {
    std::vector<const GridNodeBase*> towers = Cells();
    std::erase_if(towers, [](const GridNodeBase* cell) {
        if (cell->Available() || !cell->Tower()) {
            return true;
        }
        // The touch has to land on the tower itself or something inside it. Whatever else takes
        // the touch at that point, such as a view on top, makes the tower unreachable.
        const Engine::Object* touched =
            Engine::Pointer::Get().ObjectAt(Engine::Pointer::Locate(ToWindow(cell->Data().Position())));
        return !touched || !touched->IsInside(*cell->Tower());
    });
    return towers;
}

/// What a player sees move: the scene, the views, the texts, the shared numbers and the battle.
std::string Picture() {
    // The result is only compared with an earlier one, so anything left out of it can move without
    // counting as movement.
    Json picture;
    picture["scene"] = Engine::Scenes::Get().ActiveName();
    DescribeViews(picture);
    DescribeInterface(picture);
    DescribeVariables(picture);
    DescribeBattle(picture);
    return picture.dump();
}

/// Plays at random, mostly on what can be reached, and keeps each action as the line of a script that repeats it.
class Monkey {
public:
    // One draw from the game's generator seeds a separate source. The choices made later then take
    // no numbers from the game's own sequence.
    explicit Monkey(Driver& game) : m_Game(game), m_Random(Engine::Random::Get().NextBits()) {}

    void Play(std::int64_t actions) {
        // Errors logged before the run are not held against it.
        m_Errors = Engine::Log::ErrorCount();
        // The first action needs a list to choose from, as no check has filled it yet.
        m_Controls = ReachableControls();
        for (std::int64_t action = 0; action < actions; ++action) {
            // An exception from an action gets the trail added to its message. The check stays
            // outside the try, because its failures carry the trail already and would otherwise be
            // wrapped twice.
            try {
                Act();
            } catch (const std::exception& error) {
                Fail(error.what());
            }
            Check();
        }
        // The last action may have left the game in the background, so it is brought back before
        // the command returns.
        Do("resume", [this] { m_Game.SetInBackground(false); });
    }

private:
    bool Chance(int percent) { return m_Random.Range(0, 100) < percent; }

    // Whole pixels keep the recorded line short and exact, so that repeating it touches the same
    // point.
    Vec2 AnyPoint() {
        const Vec2 size(Engine::Screen::Get().WindowSize());
        return {std::floor(m_Random.Range(0.0f, size.x - 1.0f)), std::floor(m_Random.Range(0.0f, size.y - 1.0f))};
    }

    template <typename Action>
    void Do(std::string line, Action&& action) {
        // The line is stored before the action runs, so an action that throws is the last line of
        // the trail.
        m_Trail.push_back(std::move(line));
        if (m_Trail.size() > TrailLength) {
            m_Trail.pop_front();
        }
        action();
    }

    void Tap(Vec2 point) {
        Do(fmt::format("tap {} {}", point.x, point.y), [&] { m_Game.Tap(point); });
    }

    void Drag(Vec2 from, Vec2 to) {
        Do(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y), [&] { m_Game.Drag(from, to); });
    }

    void Wait(double seconds) {
        Do(fmt::format("wait {}", seconds), [&] { m_Game.Wait(seconds); });
    }

    void Act() {
        // In the background only two things can happen: a return, or a skip of one minute up to
        // about three days, after which the game is still in the background.
        if (m_Game.IsInBackground()) {
            // Returns at once as a rule, and now and then only after a long time away.
            if (Chance(70)) {
                Do("resume", [this] { m_Game.SetInBackground(false); });
            } else {
                Skip(m_Random.Range(60, 3 * 24 * 3600));
            }
            return;
        }
        const int roll = m_Random.Range(0, 100);
        const std::vector<Control>& controls = m_Controls;
        // With no control in reach, rolls under 55 fall through to the tower move, which then has
        // 70 chances in 100 instead of 15.
        if (roll < 55 && !controls.empty()) {
            Tap(AnyOf(controls).windowPixel);
        } else if (roll < 70) {
            MoveTower();
        } else if (roll < 78) {
            Tap(AnyPoint());
        } else if (roll < 82) {
            Drag(AnyPoint(), AnyPoint());
        } else if (roll < 92) {
            // A draw of 150 waits for 1.5 seconds.
            Wait(m_Random.Range(1, 300) / 100.0);
        } else if (roll < 94) {
            Do("pause", [this] { m_Game.SetInBackground(true); });
        } else if (roll < 96) {
            // Half of the skips are at most ten minutes, the others between ten minutes and two
            // days, so that short and long timers both run out.
            Skip(Chance(50) ? m_Random.Range(1, 600) : m_Random.Range(600, 2 * 24 * 3600));
        } else {
            static constexpr std::array outcomes{
                std::pair{"ads pay", Engine::AdOutcome::Watched},
                std::pair{"ads close", Engine::AdOutcome::ClosedEarly},
                std::pair{"ads none", Engine::AdOutcome::Unavailable},
            };
            const auto& [line, outcome] = outcomes[m_Random.Range(0, static_cast<int>(outcomes.size()))];
            // This shows no advertisement; it sets how later ones end, until another such roll
            // changes it.
            Do(line, [outcome] { Engine::LocalAdvertising::Current().SetOutcome(outcome); });
        }
    }

    void Skip(int seconds) {
        Do(fmt::format("skip {}", seconds),
           [seconds] { Engine::VirtualClock::Skip(Engine::TimeSpan::FromSeconds(seconds)); });
    }

    // The list must not be empty. The answer is a reference into it, so with a temporary list, as
    // from Cells(), it has to be used within the same expression.
    template <typename Item>
    const Item& AnyOf(const std::vector<Item>& items) {
        return items[m_Random.Range(0, static_cast<int>(items.size()))];
    }

    /// Onto another tower, which may merge them, onto any cell, or anywhere, which may sell it or put it back.
    void MoveTower() {
        const std::vector<const GridNodeBase*> towers = ReachableTowers();
        if (towers.empty()) {
            // An action without a tower to move still lets game time pass, so that the game can
            // get on to something else.
            Wait(0.5);
            return;
        }
        const Vec2 from = ToWindow(AnyOf(towers)->Data().Position());
        const int roll = m_Random.Range(0, 100);
        // Of 100 rolls, 40 aim at a tower, which may be the very one picked up, 40 at a cell, and
        // 20 at any point. The list of cells cannot be empty here, since the towers come from it.
        const Vec2 to = roll < 40   ? ToWindow(AnyOf(towers)->Data().Position())
                        : roll < 80 ? ToWindow(AnyOf(Cells())->Data().Position())
                                    : AnyPoint();
        // Rounded to whole pixels, so that the drag performed and the line recorded agree exactly.
        Drag(Vec2(std::round(from.x), std::round(from.y)), Vec2(std::round(to.x), std::round(to.y)));
    }

    /// Fails on a logged error, or when for a minute of frames nothing could be reached and nothing moved.
    void Check() {
        if (Engine::Log::ErrorCount() != m_Errors) {
            Fail("the game logged an error");
        }
        // No frame runs in the background, and coming back to a game that is stuck leaves it stuck.
        if (m_Game.IsInBackground()) {
            return;
        }
        // Refreshed here for the next action as well. While the game is in the background the old
        // list stays, but no action uses it before the check after the return has renewed it.
        m_Controls = ReachableControls();
        if (!m_Controls.empty() || !ReachableTowers().empty()) {
            // Anything in reach ends the stillness, and a later one counts from its own start.
            m_Still.reset();
            return;
        }
        const auto frame = static_cast<std::int64_t>(Engine::Time::Frame());
        std::string picture = Picture();
        // The count restarts whenever the picture differs from the stored one, so a long animation
        // or a running countdown text is not taken for a standstill.
        if (!m_Still || m_Still->picture != picture) {
            m_Still = Stillness{std::move(picture), frame};
        } else if (frame - m_Still->since > Minute) {
            const std::vector<std::string_view> views = VisibleViews();
            Fail(fmt::format("for a minute nothing could be reached and nothing moved in the scene {} {}",
                             Engine::Scenes::Get().ActiveName(),
                             views.empty() ? "with no view" : fmt::format("on {}", fmt::join(views, ", "))));
        }
    }

    // The trail is printed from the oldest line to the newest, at most the last 40 actions.
    [[noreturn]] void Fail(std::string_view what) {
        Engine::Fail("{} at frame {}, after:\n{}", what, Engine::Time::Frame(), fmt::join(m_Trail, "\n"));
    }

    static constexpr std::size_t TrailLength = 40;

    Driver& m_Game;
    Engine::RandomSource m_Random;
    std::deque<std::string> m_Trail;
    /// Those within reach since the last action.
    std::vector<Control> m_Controls;
    int m_Errors = 0;

    // The picture last seen with nothing in reach, and the frame in which it was first seen.
    struct Stillness {
        std::string picture;
        std::int64_t since = 0;
    };
    std::optional<Stillness> m_Still;
};

void PlayMonkey(const Request& request) {
    const std::int64_t actions = request.arguments.Count(0);
    const auto firstFrame = Engine::Time::Frame();
    // A failure leaves by exception, so the answer is filled in only when all actions went
    // through.
    Monkey(request.game).Play(actions);
    request.answer["frames"] = Engine::Time::Frame() - firstFrame;
    request.answer["scene"] = Engine::Scenes::Get().ActiveName();
}

} // namespace

CommandTable MonkeyCommands() {
    return {
        {"monkey N", PlayMonkey},
    };
}

} // namespace Playtest
