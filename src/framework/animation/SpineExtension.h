#pragma once

#include "engine/animation/Skeleton.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Plays and queries the animation of a skeleton, in the world or in the interface alike.
namespace SpineExtension {

using SkeletonRef = Engine::Ref<Engine::Skeleton>;

/// A finished animation counts until it is replaced. False without a skeleton.
bool IsPlaying(SkeletonRef skeleton, std::string_view animationName);

/// True if it started the animation: without `restart`, one that is already current goes on. False without a skeleton;
/// a name that the rig lacks is an `Error`.
bool ChangeAnimation(SkeletonRef skeleton, std::string_view name, bool loop, bool restart);

/// `ChangeAnimation` for a step that asks every frame: true only if it found the animation current and let it go on.
bool EnsureSetAnimation(SkeletonRef skeleton, std::string_view name, bool loop, bool restart);

/// True when nothing plays.
bool IsCurrentAnimationComplete(SkeletonRef skeleton);

/// Empty when nothing plays. The text lasts as long as the rig.
std::string_view CurrentAnimationName(SkeletonRef skeleton);

/// In the rig's order.
std::vector<std::string> GetAnimationNamesContainString(SkeletonRef skeleton, std::string_view subStr);
std::optional<std::string> GetAnimationNameContainString(SkeletonRef skeleton, std::string_view subStr);

/// Puts the skeleton back as its template made it.
void Reload(SkeletonRef skeleton);

} // namespace SpineExtension
