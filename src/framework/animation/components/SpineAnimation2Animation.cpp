/*
 * Starts a skeleton animation when an animator enters a state, looking the skeleton up anew at
 * each entry.
 */
#include "framework/animation/components/SpineAnimation2Animation.h"

#include "engine/animation/Skeleton.h"
#include "engine/animation/animator/Animator.h"
#include "engine/core/Quote.h"

void SpineAnimation2Animation::Describe(Engine::Schema<SpineAnimation2Animation>& schema) {
    schema.Required("name", &SpineAnimation2Animation::m_Name);
    schema.Field("isLoop", &SpineAnimation2Animation::m_IsLoop);
}

void SpineAnimation2Animation::OnStateEnter(Engine::Animator& animator) {
    const Engine::Object& object = animator.GetObject();
    Engine::Skeleton* skeleton = object.GetComponent<Engine::SkeletonAnimation>();
    // The object's own SkeletonAnimation wins; children are searched only for a SkeletonGraphic.
    if (!skeleton) {
        skeleton = object.GetComponentInChildren<Engine::SkeletonGraphic>();
    }
    // Has to end the call here, since the line below dereferences the pointer.
    if (!skeleton) {
        Engine::Fail("{} has no skeleton to play {} on", object.Path(), Engine::Quote(m_Name));
    }
    skeleton->SetAnimation(m_Name, m_IsLoop);
}
