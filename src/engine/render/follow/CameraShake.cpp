/*
 * Ages the running shakes in real time each late frame, drops the finished ones and offsets the
 * camera by the strongest of the rest. They share one swing, so when another shake becomes the
 * strongest, reach and pace change but the throw under way goes on. When the last one ends or the
 * component is disabled, Stop puts the view back.
 */
#include "engine/render/follow/CameraShake.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {

void ShakePreset::Describe(Schema<ShakePreset>& schema) {
    schema.Field("strength", &ShakePreset::m_Strength);
    schema.Field("duration", &ShakePreset::m_Duration);
    schema.Field("frequency", &ShakePreset::m_Frequency);
}

void ShakePreset::OnLoad() {
    // Running::Strength divides by the duration, and at a frequency of 0 the swing would never
    // leave the centre.
    if (m_Duration <= 0.0f || m_Frequency <= 0.0f) {
        Fail("a shake's duration and frequency must be above 0");
    }
}

Vec2 CameraShake::Running::Strength() const {
    // The fade is linear: a strength of 0.2 is down to 0.1 after 0.15 of 0.3 seconds.
    return preset->Strength() * (1.0f - age / preset->Duration());
}

void CameraShake::Describe(Schema<CameraShake>& schema) {
    schema.Extends<Component>();
    schema.Field("presets", &CameraShake::m_Presets);
}

void CameraShake::Shake(const ShakePreset& preset) {
    if (IsActiveAndEnabled()) {
        m_Running.push_back({&preset});
    }
}

void CameraShake::Shake(int presetIndex) {
    if (presetIndex < 0 || presetIndex >= std::ssize(m_Presets) || !m_Presets[presetIndex]) {
        Fail("{} has no shake preset {}", GetObject().Path(), presetIndex);
    }
    Shake(*m_Presets[presetIndex]);
}

void CameraShake::OnLateFrame() {
    if (m_Running.empty()) {
        return;
    }
    for (Running& shake : m_Running) {
        shake.age += Time::RealDelta();
    }
    std::erase_if(m_Running, [](const Running& shake) { return shake.age >= shake.preset->Duration(); });
    if (m_Running.empty()) {
        Stop();
        return;
    }
    const auto strongest =
        std::ranges::max(m_Running, {}, [](const Running& shake) { return Length(shake.Strength()); });
    SetOffset(Swing(Time::RealDelta() * strongest.preset->Frequency()) * strongest.Strength());
}

Vec2 CameraShake::Swing(float throws) {
    m_Progress += throws;
    // Progress rests at 1, so the first call of a shake begins a throw. A long frame still picks
    // just one new direction: a progress of 2.5 becomes 0.5.
    if (m_Progress >= 1.0f) {
        m_Progress -= std::floor(m_Progress);
        m_From = m_To;
        // Each throw goes roughly against the last, so that the view rattles rather than drifts.
        m_To = DirectionOf(AngleOf(m_From) + m_Random.Range(120.0f, 240.0f));
    }
    return Lerp(m_From, m_To, m_Progress);
}

void CameraShake::Stop() {
    m_Running.clear();
    // The next throw sets out from this point, so a later shake starts at the centre without a
    // jump.
    m_To = Vec2(0.0f);
    m_Progress = 1.0f;
    SetOffset(Vec2(0.0f));
}

void CameraShake::SetOffset(Vec2 offset) const {
    if (Camera* camera = GetObject().GetComponentInChildren<Camera>(Search::All)) {
        camera->SetShakeOffset(offset);
    }
}

} // namespace Engine
