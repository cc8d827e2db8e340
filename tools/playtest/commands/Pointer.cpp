/*
 * Turns script commands into taps and drags at window pixels, given either as coordinates or
 * through the call that a control is bound to. Press looks only at the controls reachable at that
 * moment, so a script has to wait for a control that may come later.
 */
#include "engine/core/Error.h"
#include "playtest/Commands.h"
#include "playtest/Controls.h"

namespace Playtest {
namespace {

// Takes two neighbouring words, so a drag reads its start from words 0 and 1 and its end from
// words 2 and 3.
Engine::Vec2 PointAt(const Words& words, std::size_t index) {
    return {words.Number(index), words.Number(index + 1)};
}

void Tap(const Request& request) {
    request.game.Tap(PointAt(request.arguments, 0));
}

void Drag(const Request& request) {
    request.game.Drag(PointAt(request.arguments, 0), PointAt(request.arguments, 2));
}

void Press(const Request& request) {
    const std::string_view call = request.arguments[0];
    // K counts from 0: with three matching controls, 2 is the last and 3 fails.
    const std::int64_t index = request.arguments.Has(1) ? request.arguments.Count(1) : 0;
    const std::vector<Control> controls = ReachableControls(call);
    // This has to come before the range check, whose message subtracts 1 from an unsigned size
    // that would wrap at 0.
    if (controls.empty()) {
        Engine::Fail("no reachable control is bound to {}", call);
    }
    if (index >= std::ssize(controls)) {
        Engine::Fail("the last reachable control bound to {} is number {}", call, controls.size() - 1);
    }
    request.game.Tap(controls[index].windowPixel);
}

void UntilControl(const Request& request) {
    RunUntil(request, "control", [](std::string_view call) { return !ReachableControls(call).empty(); });
}

} // namespace

CommandTable PointerCommands() {
    return {
        {"tap X Y", Tap},
        {"drag X1 Y1 X2 Y2", Drag},
        {"press CALL [K]", Press},
        {"until control CALL [SECONDS]", UntilControl},
    };
}

} // namespace Playtest
