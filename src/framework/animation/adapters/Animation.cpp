/*
 * Binds the two adapters to their content fields and lets each decide what counts as complete.
 */
#include "framework/animation/adapters/Animation.h"

#include "framework/animation/SpineExtension.h"

namespace Core {

void Animation::Describe(Engine::Schema<Animation>& schema) {
    schema.Required("animation", &Animation::m_Animation);
}

bool Animation::IsCurrentAnimationComplete() const {
    return SpineExtension::IsCurrentAnimationComplete(m_Animation);
}

void GroupAnimation::Describe(Engine::Schema<GroupAnimation>& schema) {
    schema.Required("animations", &GroupAnimation::m_Animations);
}

bool GroupAnimation::IsCurrentAnimationComplete() const {
    const Engine::TrackEntry* current = Primary()->State().Current();
    // Unlike `Animation`, this needs a current entry, and only the first skeleton is asked, not
    // the whole group.
    return current && current->isComplete;
}

} // namespace Core
