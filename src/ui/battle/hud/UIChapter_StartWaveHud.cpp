/*
 * Plays the start button's refill as a fill that drains from 1 to 0, then swaps the button's
 * objects and pulses the whole part.
 */
#include "ui/battle/hud/UIChapter_StartWaveHud.h"

#include "engine/tween/Tween.h"

namespace {

constexpr float RefillSeconds = 5.0f;
constexpr float PulseSeconds = 0.2f;

} // namespace

void UIChapter_StartWaveHud::Describe(Engine::Schema<UIChapter_StartWaveHud>& schema) {
    schema.Required("startWaveBtnOn", &UIChapter_StartWaveHud::m_StartWaveBtnOn);
    schema.Required("startWaveBtnOff", &UIChapter_StartWaveHud::m_StartWaveBtnOff);
    schema.Required("imgFilled", &UIChapter_StartWaveHud::m_ImgFilled);
    schema.Field("completeScale", &UIChapter_StartWaveHud::m_CompleteScale);
}

void UIChapter_StartWaveHud::Show(UIChapter_Main&) {
    m_StartWaveBtnOn->SetActive(true);
    m_StartWaveBtnOff->SetActive(true);
    // The fill runs down evenly over RefillSeconds: after 2.5 of the 5 seconds it stands at 0.5.
    Engine::Tween::Value(this, 1.0f, 0.0f, RefillSeconds, [this](float left) {
        m_ImgFilled->SetFillAmount(left);
    }).OnComplete({this, &UIChapter_StartWaveHud::OnRefilled});
}

void UIChapter_StartWaveHud::OnRefilled() {
    m_StartWaveBtnOn->SetActive(true);
    m_StartWaveBtnOff->SetActive(false);
    m_ImgFilled->SetFillAmount(1.0f);
    // Two yoyo loops go out to the scale and back, 0.4 seconds in all. A single loop would leave
    // the button enlarged.
    Engine::Tween::Scale(GetObject(), m_CompleteScale, PulseSeconds).SetLoops(2, Engine::Loop::Yoyo);
}
