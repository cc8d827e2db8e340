/*
 * Gives scripts control over what reaches the game from outside: the clock, the switch to the
 * background and the result of an advertisement. The two-way and three-way choices are template
 * arguments, so each variant is a function of its own that the table can hold beside its usage
 * line.
 */
#include "engine/services/local/LocalAdvertising.h"
#include "engine/time/TrustedClock.h"
#include "playtest/Commands.h"

namespace Playtest {
namespace {

using Engine::AdOutcome;

void Skip(const Request& request) {
    Engine::VirtualClock::Skip(Engine::TimeSpan::FromSeconds(request.arguments.Seconds(0)));
}

template <bool inBackground>
void SetInBackground(const Request& request) {
    request.game.SetInBackground(inBackground);
}

template <AdOutcome outcome>
void SetAds(const Request&) {
    Engine::LocalAdvertising::Current().SetOutcome(outcome);
}

} // namespace

CommandTable OutsideCommands() {
    return {
        {"skip SECONDS", Skip},
        {"pause", SetInBackground<true>},
        {"resume", SetInBackground<false>},
        {"ads pay", SetAds<AdOutcome::Watched>},
        {"ads close", SetAds<AdOutcome::ClosedEarly>},
        {"ads none", SetAds<AdOutcome::Unavailable>},
    };
}

} // namespace Playtest
