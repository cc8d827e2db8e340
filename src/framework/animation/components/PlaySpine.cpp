/*
 * Starts a template's animation and turns the skeleton's notifications into calls that carry names
 * only. SpinePlayer subscribes the handlers at its start; both ask Forwards before they pass
 * anything on.
 */
#include "framework/animation/components/PlaySpine.h"

void PlaySpineBase::Describe(Engine::Schema<PlaySpineBase>& schema) {
    schema.Extends<SpinePlayer>();
    schema.Field("loop", &PlaySpineBase::m_Loop);
    schema.Field("playOnEnable", &PlaySpineBase::m_PlayOnEnable);
    schema.Field("eventOnlyThisAnimation", &PlaySpineBase::m_EventOnlyThisAnimation);
    schema.Field("onEvent", &PlaySpineBase::m_OnEvent);
    schema.Field("onComplete", &PlaySpineBase::m_OnComplete);
    schema.Operation("Play", &PlaySpineBase::Play);
}

void PlaySpineBase::OnEnable() {
    if (m_PlayOnEnable) {
        Play();
    }
}

void PlaySpineBase::HandleEvent(const Engine::TrackEntry& entry, const Engine::RigEvent& event) {
    // With m_EventOnlyThisAnimation off, events of animations that others started on this skeleton
    // pass too.
    if (Forwards(entry)) {
        m_OnEvent(entry.Name(), event.name);
    }
}

void PlaySpineBase::HandleComplete(const Engine::TrackEntry& entry) {
    if (Forwards(entry)) {
        m_OnComplete(entry.Name());
    }
}

void PlayClipSpineGraphic::Describe(Engine::Schema<PlayClipSpineGraphic>& schema) {
    // Extends SpinePlayer directly, so templates get no onEvent or onComplete here.
    schema.Extends<SpinePlayer>();
    schema.Field("loop", &PlayClipSpineGraphic::m_Loop);
    schema.Operation("Play", &PlayClipSpineGraphic::Play);
}
