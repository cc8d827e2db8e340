/*
 * Moves the virtual clock forward, by explicit skips and by the length of each frame.
 */
#include "engine/time/TrustedClock.h"

namespace Engine {

void VirtualClock::Skip(TimeSpan span) {
    if (span < TimeSpan()) {
        Fail("the clock cannot skip {} seconds: it never runs backwards", span.TotalSeconds());
    }
    DateTime& now = GetAs<VirtualClock>().m_Now;
    now = now + span;
}

void VirtualClock::OnFrame(float realSeconds) {
    // A length that is no number fails this test too.
    if (realSeconds > 0.0f) {
        m_Now = m_Now + TimeSpan::FromSeconds(realSeconds);
    }
}

} // namespace Engine
