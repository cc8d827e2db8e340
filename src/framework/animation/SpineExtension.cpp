/*
 * Wraps the animation state and the rig of a skeleton in free functions that keep no state of
 * their own. `IsPlaying`, `ChangeAnimation` and `EnsureSetAnimation` accept a missing skeleton;
 * the others need one.
 */
#include "framework/animation/SpineExtension.h"

namespace SpineExtension {

bool IsPlaying(SkeletonRef skeleton, std::string_view animationName) {
    const Engine::TrackEntry* current = skeleton ? skeleton->State().Current() : nullptr;
    return current && current->Name() == animationName;
}

bool ChangeAnimation(SkeletonRef skeleton, std::string_view name, bool loop, bool restart) {
    if (!skeleton || (!restart && IsPlaying(skeleton, name))) {
        return false;
    }
    skeleton->SetAnimation(name, loop);
    return true;
}

// The result of `ChangeAnimation` turned round, with the skeleton tested first, since a missing
// one also makes that return false. With `restart` the answer is therefore false every time.
bool EnsureSetAnimation(SkeletonRef skeleton, std::string_view name, bool loop, bool restart) {
    return skeleton && !ChangeAnimation(skeleton, name, loop, restart);
}

bool IsCurrentAnimationComplete(SkeletonRef skeleton) {
    const Engine::TrackEntry* current = skeleton->State().Current();
    return !current || current->isComplete;
}

std::string_view CurrentAnimationName(SkeletonRef skeleton) {
    const Engine::TrackEntry* current = skeleton->State().Current();
    return current ? current->Name() : std::string_view();
}

std::vector<std::string> GetAnimationNamesContainString(SkeletonRef skeleton, std::string_view subStr) {
    std::vector<std::string> names;
    for (const Engine::RigAnimation& animation : skeleton->GetRig().animations) {
        // Case counts, and the text may stand anywhere: "run" finds "run_fast" but not "Run". An
        // empty text matches every animation.
        if (animation.name.find(subStr) != std::string::npos) {
            names.push_back(animation.name);
        }
    }
    return names;
}

std::optional<std::string> GetAnimationNameContainString(SkeletonRef skeleton, std::string_view subStr) {
    const std::vector<std::string> names = GetAnimationNamesContainString(skeleton, subStr);
    // The first match in the rig's order wins, so an ambiguous text depends on that order.
    return names.empty() ? std::nullopt : std::optional(names.front());
}

void Reload(SkeletonRef skeleton) {
    skeleton->Restart();
}

} // namespace SpineExtension
