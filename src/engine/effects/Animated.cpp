/*
 * Lets a picture's `realTime` field decide which clock gives the length of its frames.
 */
#include "engine/effects/Animated.h"

#include "engine/time/Time.h"

namespace Engine {

void Animated::Describe(Schema<Animated>& schema) {
    schema.Field("realTime", &Animated::m_IsRealTime);
}

float Animated::FrameSeconds() const {
    return m_IsRealTime ? Time::RealDelta() : Time::Delta();
}

} // namespace Engine
