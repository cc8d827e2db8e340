/*
 * Runs a tween from the stored time to zero and draws each value as a bar and a number. `Set` only
 * stores its arguments, so it has to come before the object is enabled.
 */
#include "framework/widgets/ProgressBarCDT.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ProgressBarCDT::Describe(Engine::Schema<ProgressBarCDT>& schema) {
    schema.Required("imgBar", &ProgressBarCDT::m_ImgBar);
    schema.Required("txtNumber", &ProgressBarCDT::m_TxtNumber);
    schema.Field("time", &ProgressBarCDT::m_Time);
    schema.Field("maxTime", &ProgressBarCDT::m_MaxTime);
}

void ProgressBarCDT::Set(int time, int maxTime, Engine::Action callback) {
    m_Time = time;
    m_MaxTime = maxTime;
    m_Callback = std::move(callback);
}

void ProgressBarCDT::OnEnable() {
    const auto seconds = static_cast<float>(m_Time);
    ShowRemaining(seconds);
    // Disabling only pauses the old tween, so it is ended here before another takes its place.
    m_Cdt.Kill();
    m_Cdt = Engine::Tween::Value(this, seconds, 0.0f, seconds, [this](float left) { ShowRemaining(left); })
                .SetRealTime()
                .OnComplete({this, &ProgressBarCDT::OnComplete});
}

void ProgressBarCDT::ShowRemaining(float seconds) {
    // 30 seconds of 60 fill half the bar. A maximum of zero leaves it empty and avoids the
    // division.
    m_ImgBar->SetFillAmount(m_MaxTime > 0 ? seconds / static_cast<float>(m_MaxTime) : 0.0f);
    m_TxtNumber->SetFormat("{0:D2}", Engine::RoundToInt(seconds));
}
