#pragma once

#include <string_view>

class Actor;

namespace Engine {
struct Rig;
}

/// For validating a step: an `Error` unless the rig has the animation and, if an event is named, that animation emits
/// it.
void CheckRig(const Engine::Rig& rig, std::string_view animation, std::string_view event = {});
void CheckRig(const Actor& actor, std::string_view animation, std::string_view event = {});
