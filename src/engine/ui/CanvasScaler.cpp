#include "engine/ui/CanvasScaler.h"

#include <algorithm>

namespace Engine {

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
    schema.Field("referenceSize", &CanvasScaler::m_ReferenceSize);
    schema.Field("matchMode", &CanvasScaler::m_MatchMode);
    schema.Field("match", &CanvasScaler::m_Match);
}

void CanvasScaler::OnValidate() const {
    if (!(m_ReferenceSize.x > 0.0f && m_ReferenceSize.y > 0.0f)) {
        Fail(R"("referenceSize" must be positive)");
    }
}

float CanvasScaler::PixelSize(const CanvasScaler* scaler, Vec2 viewSize) {
    const Vec2 ratio = viewSize / (scaler ? scaler->m_ReferenceSize : DefaultReferenceSize);
    if (!scaler || scaler->m_MatchMode == ScreenMatchMode::Expand) {
        return std::min(ratio.x, ratio.y);
    }
    if (scaler->m_MatchMode == ScreenMatchMode::Shrink) {
        return std::max(ratio.x, ratio.y);
    }
    // A geometric mean, so that twice the width and half the height cancel out at a match of one half.
    const float match = Clamp01(scaler->m_Match);
    return std::pow(ratio.x, 1.0f - match) * std::pow(ratio.y, match);
}

} // namespace Engine
