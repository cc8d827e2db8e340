/*
 * Moves a child along one axis by writing its local position, between two ends that are worked out
 * anew from the rectangles of child and view. A drag moves the content at once, while the wheel
 * only records how far to go. OnLateFrame then does one of three things: measure the speed of a
 * drag, spring back from beyond an end, or coast. Coasting starts from the speed measured in the
 * drag, so StopMovement clears it wherever movement must not go on.
 */
#include "engine/ui/ScrollView.h"

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
namespace {

// Rates of exponential decay, per second.
constexpr float CoastingDrag = 2.5f;
constexpr float SpringRate = 16.0f;
constexpr float WheelRate = 20.0f;
constexpr float SpeedSmoothing = 25.0f;

// In canvas pixels.
constexpr float WheelNotch = 160.0f;
constexpr float RestingSpeed = 8.0f;
constexpr float RestingDistance = 0.25f;

/// How far the content follows a pull beyond its end: by half at first, and never as far as `limit`.
float Stretch(float pull, float limit) {
    // With a limit of 300, a pull of 300 moves the content by 300 * 300 / 900 = 100.
    return limit * pull / (std::fabs(pull) + 2.0f * limit);
}

// The inverse of Stretch: a stretch of 100 with a limit of 300 gives 600 * 100 / 200 = 300 again.
// The floor under the divisor keeps it above 0 when the content was set as far out as the limit or
// farther.
float PullFor(float stretch, float limit) {
    return 2.0f * limit * stretch / std::fmax(limit - std::fabs(stretch), 0.01f * limit);
}

} // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Extends<Clip>();
    schema.Required("content", &ScrollView::m_Content);
    schema.Field("horizontal", &ScrollView::m_IsHorizontal);
    schema.Field("elastic", &ScrollView::m_IsElastic);
    schema.Operation("SetNormalizedPosition", &ScrollView::SetNormalizedPosition);
}

void ScrollView::OnValidate() const {
    RequireComponent<Widget>();
    // Ends() compares the content's bounds in its parent's space with the view's own rectangle,
    // and the two share a space only for a direct child.
    if (m_Content && m_Content->GetObject().Parent() != &GetObject()) {
        Fail(R"("content" must be a child of the scroll view)");
    }
}

// Position

ScrollView::Range ScrollView::Ends() const {
    const Object& object = m_Content->GetObject();
    // The bounds that the content would have at local position 0, so the differences below are
    // local positions. Content 1000 wide in a view 400 wide travels 600, from left - 600 to left.
    const Rect content = Affine::From(object.AnchorPoint(), 0.0f, object.LocalScale()).Bounds(m_Content->LocalRect());
    const Rect view = GetWidget().LocalRect();
    const float travel = std::fmax(content.Size()[Axis()] - view.Size()[Axis()], 0.0f);
    if (m_IsHorizontal) {
        const float left = view.min.x - content.min.x;
        return {left - travel, left};
    }
    const float top = view.max.y - content.max.y;
    return {top, top + travel};
}

void ScrollView::MoveTo(float position) const {
    Object& object = m_Content->GetObject();
    Vec2 local = object.LocalPosition();
    local[Axis()] = position;
    object.SetLocalPosition(local);
}

float ScrollView::NormalizedPosition() const {
    const Range ends = Ends();
    if (ends.low == ends.high) {
        return m_IsHorizontal ? 0.0f : 1.0f;
    }
    // The high end is the left one sideways but the bottom one upright, so one formula gives 0 at
    // both.
    return (ends.high - Position()) / (ends.high - ends.low);
}

void ScrollView::SetNormalizedPosition(float position) {
    StopMovement();
    m_Content->UpdateLayout();
    const Range ends = Ends();
    MoveTo(Lerp(ends.high, ends.low, Clamp01(position)));
    // A finger that is still down goes on from the new place, not from the old free position.
    if (m_Drag) {
        m_Drag = Drag{Position(), Position()};
    }
}

void ScrollView::StopMovement() {
    m_Speed = 0.0f;
    m_WheelTravel = 0.0f;
}

void ScrollView::OnDisable() {
    StopMovement();
    m_Drag.reset();
}

// The finger and the wheel

float ScrollView::LongestStretch() const {
    // At least 1, because Stretch and PullFor divide by multiples of it.
    return std::fmax(0.5f * GetWidget().Size()[Axis()], 1.0f);
}

float ScrollView::Along(const PointerPosition& position) const {
    const auto* canvas = GetObject().GetComponentInParent<Canvas>();
    const Vec2 world = canvas ? canvas->View().ScreenToWorld(position.screen) : position.world;
    return GetObject().WorldTransform().Inverse().Point(world)[Axis()];
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    if (m_Content && CanvasGroup::AllowInteraction(GetObject())) {
        StopMovement();
        const float end = Ends().Nearest(Position());
        // Content caught beyond its end gets the pull that belongs to its stretch, so that it does
        // not jump under the finger.
        m_Drag = Drag{end + PullFor(Position() - end, LongestStretch()), Position()};
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_Drag) {
        return;
    }
    float& free = m_Drag->freePosition;
    free += Along(event.position) - Along(event.previous);
    const float end = Ends().Nearest(free);
    if (!m_IsElastic) {
        // Forgetting the surplus lets the content follow at once when the finger turns back.
        free = end;
    }
    MoveTo(end + Stretch(free - end, LongestStretch()));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    m_Drag.reset();
    if (event.isCancelled) {
        StopMovement();
    }
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!m_Drag && CanvasGroup::AllowInteraction(GetObject())) {
        m_Speed = 0.0f;
        m_WheelTravel += WheelNotch * (m_IsHorizontal ? event.wheel.y - event.wheel.x : -event.wheel.y);
    }
}

// Motion

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!m_Content || seconds <= 0.0f) {
        return;
    }
    const Range ends = Ends();
    const float end = ends.Nearest(Position());
    if (m_Drag) {
        TrackSpeed(seconds);
    } else if (end != Position()) {
        SpringBack(end, seconds);
    } else if (m_Speed != 0.0f || m_WheelTravel != 0.0f) {
        Coast(ends, seconds);
    }
}

void ScrollView::TrackSpeed(float seconds) {
    const float speed = (Position() - std::exchange(m_Drag->lastFramePosition, Position())) / seconds;
    // At 60 frames a second exp(-25 / 60) keeps about 0.66 of the old speed, so a finger that
    // rests before it lifts soon loses its throw.
    m_Speed = Lerp(speed, m_Speed, std::exp(-SpeedSmoothing * seconds));
}

void ScrollView::SpringBack(float end, float seconds) {
    // The exact step of a critically damped spring, which is steady at any frame rate.
    const float offset = Position() - end;
    const float push = (m_Speed + SpringRate * offset) * seconds;
    const float decay = std::exp(-SpringRate * seconds);
    const float left = (offset + push) * decay;
    m_Speed = (m_Speed - SpringRate * push) * decay;
    if (!m_IsElastic || (std::fabs(left) < RestingDistance && std::fabs(m_Speed) < RestingSpeed)) {
        StopMovement();
        MoveTo(end);
    } else {
        MoveTo(end + left);
    }
}

void ScrollView::Coast(const Range& ends, float seconds) {
    const bool isLastTurn = std::fabs(m_WheelTravel) < RestingDistance;
    // An exponential never arrives, so the last quarter of a pixel is taken whole. At 60 frames a
    // second, 160 pixels begin with a step of about 45.
    const float turned = isLastTurn ? m_WheelTravel : m_WheelTravel * (1.0f - std::exp(-WheelRate * seconds));
    const float wanted = Position() + turned;
    // The wheel stops at an end and loses the rest of its travel. Only speed carries elastic
    // content beyond it, and SpringBack takes over from there.
    m_WheelTravel = ends.Nearest(wanted) == wanted ? m_WheelTravel - turned : 0.0f;

    m_Speed = std::fabs(m_Speed) < RestingSpeed ? 0.0f : m_Speed * std::exp(-CoastingDrag * seconds);
    const float position = ends.Nearest(wanted) + m_Speed * seconds;
    if (!m_IsElastic && ends.Nearest(position) != position) {
        m_Speed = 0.0f;
    }
    MoveTo(m_IsElastic ? position : ends.Nearest(position));
}

} // namespace Engine
