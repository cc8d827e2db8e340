/*
 * Holds a unit's movement state and answers questions about it, while the steps themselves are in
 * the source file. The locks act separately: one stops MoveTo and MoveDirection, the other stops
 * changes of facing. Position is not stored but read from the object, so moves made elsewhere
 * count at once.
 */
#pragma once

#include "battle/units/parts/IMovement.h"
#include "engine/scene/Component.h"

/// Moves a unit within a rectangle, in game time, and mirrors its picture when it faces left.
class Movement final : public Engine::Component, public IMovement {
public:
    using IMovement::MoveDirection;
    using IMovement::MoveTo;

    static void Describe(Engine::Schema<Movement>& schema);

    float Speed() const override { return m_Speed; }
    // Only stores the value; the two moves declared below use the speed passed to them.
    void SetSpeed(float speed) override { m_Speed = speed; }
    bool LockMovement() const override { return m_LockMovement; }
    void SetLockMovement(bool locked) override { m_LockMovement = locked; }
    bool IsMoving() const override { return m_IsMoving; }
    void SetMoving(bool moving) override { m_IsMoving = moving; }

    float DirectionSign() const override { return m_DirectionSign; }
    // Purely left or right, whereas CurrentDirection can point anywhere.
    Engine::Vec2 FacingDirection() const override { return {m_DirectionSign, 0.0f}; }
    Engine::Vec2 CurrentDirection() const override { return m_CurrentDirection; }
    void SyncGraphicRotation(Engine::Vec2 direction) override;
    // Turns the picture but leaves CurrentDirection as it was.
    void FlipFacingDirection() override;
    void LookAt(Engine::Vec2 position) override { SyncGraphicRotation(position - Position()); }

    const Core::Bound2D& MovementBound() const override { return m_MovementBound; }
    bool UsingHorizontalBound() const override { return m_HorizontalBound; }
    void SetUsingHorizontalBound(bool isUsed) override { m_HorizontalBound = isUsed; }
    bool UsingVerticalBound() const override { return m_VerticalBound; }
    void SetUsingVerticalBound(bool isUsed) override { m_VerticalBound = isUsed; }
    // The four edge tests compare with the rectangle even when the bound on that axis is not in
    // use.
    bool ReachBoundLeft() const override { return Position().x <= m_MovementBound.XLow; }
    bool ReachBoundRight() const override { return Position().x >= m_MovementBound.XHigh; }
    bool ReachBoundTop() const override { return Position().y >= m_MovementBound.YHigh; }
    bool ReachBoundBottom() const override { return Position().y <= m_MovementBound.YLow; }
    Engine::Vec2 Bound(Engine::Vec2 position) const override;
    // Pulls the unit back inside at once, on the axes whose bound is in use.
    void Bound() override { Teleport(Bound(Position())); }

    // Ignores both the movement lock and the bounds, so a caller that wants limits applies Bound
    // first.
    void Teleport(Engine::Vec2 position) override { GetObject().SetPosition(position); }
    bool MoveTo(Engine::Vec2 position, float speed) override;
    bool MoveDirection(Engine::Vec2 direction, float speed) override;

private:
    void OnInit(Actor& actor) override;
    void OnValidate() const override;

    Engine::Vec2 Position() const { return GetObject().Position(); }
    void Face(float sign);

    float m_Speed = 0.0f;
    bool m_LockMovement = false;
    bool m_LockFacingDirection = false;
    bool m_HorizontalBound = true;
    bool m_VerticalBound = true;
    // OnValidate rejects a negative width or height, because std::clamp needs its low edge to be
    // no higher than its high one.
    Core::Bound2D m_MovementBound;
    bool m_IsMoving = false;
    // Kept at 1 or -1, so that negating it flips the facing.
    float m_DirectionSign = 1.0f;
    Engine::Vec2 m_CurrentDirection{0.0f};
    // Empty until OnInit; until then a change of facing is recorded but mirrors nothing.
    Engine::Ref<Engine::Object> m_GraphicTrans;
};
