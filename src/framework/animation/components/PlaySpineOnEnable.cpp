/*
 * Exposes both call lists to templates, on top of the fields that SpinePlayer describes.
 */
#include "framework/animation/components/PlaySpineOnEnable.h"

void PlaySpineOnEnableBase::Describe(Engine::Schema<PlaySpineOnEnableBase>& schema) {
    schema.Extends<SpinePlayer>();
    schema.Field("onEvent", &PlaySpineOnEnableBase::m_OnEvent);
    schema.Field("onComplete", &PlaySpineOnEnableBase::m_OnComplete);
}
