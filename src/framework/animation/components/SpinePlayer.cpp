/*
 * Connects a template's chosen animation to its skeleton: derived classes call PlayAnimation, and
 * notifications come back through their overrides of the two handlers.
 */
#include "framework/animation/components/SpinePlayer.h"

#include "framework/animation/SpineExtension.h"

void SpinePlayer::Describe(Engine::Schema<SpinePlayer>& schema) {
    schema.Required("skeletonAnimation", &SpinePlayer::m_SkeletonAnimation);
    schema.Field("animation", &SpinePlayer::m_Animation);
}

void SpinePlayer::PlayAnimation(bool loop) {
    // The last argument carries the class's choice for an animation that is already current: true
    // restarts it.
    SpineExtension::ChangeAnimation(m_SkeletonAnimation, m_Animation, loop, m_IfCurrent == IfCurrent::Restart);
}

void SpinePlayer::OnStart() {
    m_SkeletonAnimation->State().OnEvent().Add({this, &SpinePlayer::HandleEvent});
    m_SkeletonAnimation->State().OnComplete().Add({this, &SpinePlayer::HandleComplete});
}

void SpinePlayer::OnValidate() const {
    if (!m_Animation.empty()) {
        m_SkeletonAnimation->GetRig().RequireAnimation(m_Animation);
    }
}
