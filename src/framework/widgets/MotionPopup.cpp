#include "framework/widgets/MotionPopup.h"

#include "engine/time/Scheduler.h"

void MotionPopup::Describe(Engine::Schema<MotionPopup>& schema) {
    schema.Field("min", &MotionPopup::m_Min);
    schema.Field("step", &MotionPopup::m_Step);
    schema.Field("speed", &MotionPopup::m_Speed);
}

void MotionPopup::OnCreate() {
    m_OldScale = GetObject().LocalScale();
    // From here on the slow segment ticks every frame, for all its users.
    Engine::Scheduler::Get().SetSlowInterval(0.01f);
}

void MotionPopup::OnEnable() {
    m_Handle.Stop();
    // It goes on while the object is inactive, so that a pop-up closed early is not left small.
    m_Handle = StartRoutine(UntilDestroyed(), MotionScale(true));
}

void MotionPopup::OnDestroy() {
    GetObject().SetLocalScale(m_OldScale);
    m_Handle.Stop();
}

Engine::Routine MotionPopup::MotionScale(bool isUp) {
    const auto [start, end] = isUp ? std::pair(m_Min, m_OldScale) : std::pair(m_OldScale, m_Min);
    for (int done = 0; done < m_Step; ++done) {
        const float share = static_cast<float>(done + 1) / static_cast<float>(m_Step);
        GetObject().SetLocalScale(Engine::Lerp(start, end, share));
        co_await Engine::SlowTick(m_Speed / 1000.0f);
    }
    GetObject().SetLocalScale(m_OldScale);
}
