/*
 * Steps a unit by speed and frame time, keeps it within the bounds in use, and turns its picture.
 * MoveTo and MoveDirection both set the moving flag, update the direction and end in Teleport.
 * Nothing here clears that flag again; that is left to SetMoving.
 */
#include "battle/units/movement/Movement.h"

#include "battle/units/actors/Actor.h"
#include "engine/time/Time.h"

#include <algorithm>

using Engine::Vec2;

namespace {

/// No longer than a hundredth of a unit.
bool IsNegligible(Vec2 way) {
    return Engine::Dot(way, way) <= 0.0001f;
}

// Stops at the target instead of passing it: from 0 towards 10 a step of 3 gives 3, a step of 12
// gives 10. The zero check avoids a division by zero.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Engine::Distance(from, to);
    return distance == 0.0f || distance <= step ? to : from + (to - from) / distance * step;
}

} // namespace

void Movement::Describe(Engine::Schema<Movement>& schema) {
    schema.Field("speed", &Movement::m_Speed);
    schema.Field("lockMovement", &Movement::m_LockMovement);
    schema.Field("lockFacingDirection", &Movement::m_LockFacingDirection);
    schema.Field("horizontalBound", &Movement::m_HorizontalBound);
    schema.Field("verticalBound", &Movement::m_VerticalBound);
    schema.Field("movementBound", &Movement::m_MovementBound);
}

void Movement::OnValidate() const {
    if (m_MovementBound.Width() < 0.0f || m_MovementBound.Height() < 0.0f) {
        Engine::Fail(R"("movementBound" has a low edge above its high one)");
    }
}

void Movement::OnInit(Actor& actor) {
    // Has to come first, since Face mirrors only a picture that it knows.
    m_GraphicTrans = actor.GraphicTrans();
    SyncGraphicRotation({1.0f, 0.0f});
}

void Movement::SyncGraphicRotation(Vec2 direction) {
    if (!m_LockFacingDirection) {
        m_CurrentDirection = direction;
        // A purely vertical direction has x of 0 and so faces right.
        Face(direction.x < 0.0f ? -1.0f : 1.0f);
    }
}

void Movement::FlipFacingDirection() {
    if (!m_LockFacingDirection) {
        Face(-m_DirectionSign);
    }
}

void Movement::Face(float sign) {
    m_DirectionSign = sign;
    if (Engine::Object* graphic = m_GraphicTrans.Get()) {
        // Flips only when the scale's sign disagrees, which keeps its size and makes repeated
        // calls harmless.
        if (const Vec2 scale = graphic->LocalScale(); scale.x * sign < 0.0f) {
            graphic->SetLocalScale({-scale.x, scale.y});
        }
    }
}

Vec2 Movement::Bound(Vec2 position) const {
    if (m_HorizontalBound) {
        position.x = std::clamp(position.x, m_MovementBound.XLow, m_MovementBound.XHigh);
    }
    if (m_VerticalBound) {
        position.y = std::clamp(position.y, m_MovementBound.YLow, m_MovementBound.YHigh);
    }
    return position;
}

bool Movement::MoveTo(Vec2 position, float speed) {
    const Vec2 from = Position();
    if (m_LockMovement || IsNegligible(position - from)) {
        return false;
    }
    const Vec2 to = MoveTowards(from, Bound(position), Engine::Time::Delta() * speed);
    m_IsMoving = true;
    // Set here as well because SyncGraphicRotation leaves the direction alone while facing is
    // locked.
    m_CurrentDirection = Engine::Normalized(to - from);
    SyncGraphicRotation(m_CurrentDirection);
    Teleport(to);
    return true;
}

bool Movement::MoveDirection(Vec2 direction, float speed) {
    if (m_LockMovement || IsNegligible(direction)) {
        return false;
    }
    m_IsMoving = true;
    m_CurrentDirection = Engine::Normalized(direction);
    SyncGraphicRotation(m_CurrentDirection);
    // The direction is not normalised for the step, so its length scales the speed: length 2 goes
    // twice as far.
    Teleport(Bound(Position() + direction * Engine::Time::Delta() * speed));
    return true;
}
