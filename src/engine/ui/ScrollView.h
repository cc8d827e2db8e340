#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/ui/Clip.h"

namespace Engine {

/// A window onto a larger child, which it moves along one axis: by a drag that begins anywhere in it, also on a
/// button, or by the wheel. It coasts and springs back from its ends in real time. The content's local position is the
/// scroll position, and may be set directly.
class ScrollView final : public Clip, public IPointerDownHandler, public IDragHandler, public IWheelHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    Widget& Content() const { return *m_Content; }

    /// 1 at the top and 0 at the bottom; sideways, 0 at the left and 1 at the right. Content that fits is at its start.
    float NormalizedPosition() const;

    /// Lays the content out first, so that rows made in this frame count, and stops any coasting.
    void SetNormalizedPosition(float position);

    void StopMovement();

    bool TakesTouches() const override { return true; }

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

private:
    /// The content's local positions at the two ends.
    struct Range {
        float low = 0.0f;
        float high = 0.0f;

        float Nearest(float position) const { return std::fmin(std::fmax(position, low), high); }
    };

    struct Drag {
        /// Where the content would be if the ends did not hold it back.
        float freePosition = 0.0f;
        float lastFramePosition = 0.0f;
    };

    void OnLateFrame() override;
    void OnDisable() override;
    void OnValidate() const override;

    int Axis() const { return m_IsHorizontal ? 0 : 1; }
    float Position() const { return m_Content->GetObject().LocalPosition()[Axis()]; }
    void MoveTo(float position) const;
    Range Ends() const;
    float LongestStretch() const;
    float Along(const PointerPosition& position) const;

    void TrackSpeed(float seconds);
    void SpringBack(float end, float seconds);
    void Coast(const Range& ends, float seconds);

    Ref<Widget> m_Content;
    bool m_IsHorizontal = false;
    bool m_IsElastic = true;

    std::optional<Drag> m_Drag;
    /// In canvas pixels a second.
    float m_Speed = 0.0f;
    /// What the wheel has asked for and the content has yet to travel.
    float m_WheelTravel = 0.0f;
};

} // namespace Engine
