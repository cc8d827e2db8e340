/*
 * Shows the wave banner and reports when its animation has ended. Show sets the text and starts
 * the animation; the completion listener, added once at the start, raises the shared flag and
 * hides the object.
 */
#include "ui/battle/hud/UIChapter_TextStartWaveHud.h"

#include "engine/text/Localization.h"

namespace {

constexpr std::string_view BannerAnimation = "start2";

} // namespace

void UIChapter_TextStartWaveHud::Describe(Engine::Schema<UIChapter_TextStartWaveHud>& schema) {
    schema.Required("tmpStartWave", &UIChapter_TextStartWaveHud::m_TmpStartWave);
    schema.Required("graphic", &UIChapter_TextStartWaveHud::m_Graphic);
    schema.Required("chapterCurrentWave", &UIChapter_TextStartWaveHud::m_ChapterCurrentWave);
    schema.Required("startWaveComplete", &UIChapter_TextStartWaveHud::m_StartWaveComplete);
}

void UIChapter_TextStartWaveHud::OnValidate() const {
    // Checked up front because the flag is raised only from this animation's completion.
    m_Graphic->GetRig().RequireAnimation(BannerAnimation);
}

void UIChapter_TextStartWaveHud::OnStart() {
    m_Graphic->State().OnComplete().Add({this, &UIChapter_TextStartWaveHud::OnAnimationComplete});
}

void UIChapter_TextStartWaveHud::Show(UIChapter_Main&) {
    // The variable still holds the previous wave here, so 0 announces wave 1 and 2 announces wave
    // 3.
    m_TmpStartWave->SetFormat("{0} {1}", Engine::Translate("General/Wave"), m_ChapterCurrentWave->Value() + 1);
    m_Graphic->SetAnimation(BannerAnimation, false);
}

void UIChapter_TextStartWaveHud::OnAnimationComplete(const Engine::TrackEntry&) {
    m_StartWaveComplete->SetValue(true);
    GetObject().SetActive(false);
}
