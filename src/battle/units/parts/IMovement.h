#pragma once

#include "battle/units/parts/ActorPart.h"
#include "framework/geometry/Bound2D.h"

/// Moves and turns an actor. It does nothing by itself: states and skill steps call it every frame.
class IMovement : public ActorPart {
public:
    /// In world units a second, for the moves that are given no speed.
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;

    /// While it is set, every move is refused. The actor can still turn.
    virtual bool LockMovement() const = 0;
    virtual void SetLockMovement(bool locked) = 0;

    /// Set by a move, and cleared only by callers.
    virtual bool IsMoving() const = 0;
    virtual void SetMoving(bool moving) = 0;

    // Facing

    /// -1 when facing left, 1 when facing right.
    virtual float DirectionSign() const = 0;
    virtual Engine::Vec2 FacingDirection() const = 0;

    /// Of the latest move or look.
    virtual Engine::Vec2 CurrentDirection() const = 0;

    /// Faces left for a negative x, and right for any other.
    virtual void SyncGraphicRotation(Engine::Vec2 direction) = 0;
    virtual void FlipFacingDirection() = 0;
    virtual void LookAt(Engine::Vec2 position) = 0;

    // The bound

    virtual const Core::Bound2D& MovementBound() const = 0;

    virtual bool UsingHorizontalBound() const = 0;
    virtual void SetUsingHorizontalBound(bool isUsed) = 0;
    virtual bool UsingVerticalBound() const = 0;
    virtual void SetUsingVerticalBound(bool isUsed) = 0;

    /// At or beyond that edge, whether or not it is in use.
    virtual bool ReachBoundLeft() const = 0;
    virtual bool ReachBoundRight() const = 0;
    virtual bool ReachBoundTop() const = 0;
    virtual bool ReachBoundBottom() const = 0;
    bool ReachBound() const { return ReachBoundBottom() || ReachBoundLeft() || ReachBoundRight() || ReachBoundTop(); }

    /// The nearest point within the edges that are in use.
    virtual Engine::Vec2 Bound(Engine::Vec2 position) const = 0;

    /// Puts the actor there.
    virtual void Bound() = 0;

    // Moves

    /// Ignores the lock and the bound, and does not turn.
    virtual void Teleport(Engine::Vec2 position) = 0;

    /// One frame's way towards the point. False when locked or already there.
    virtual bool MoveTo(Engine::Vec2 position, float speed) = 0;
    bool MoveTo(Engine::Vec2 position) { return MoveTo(position, Speed()); }

    /// One frame's way along the direction, whose length scales the speed. False when locked or without a direction.
    virtual bool MoveDirection(Engine::Vec2 direction, float speed) = 0;
    bool MoveDirection(Engine::Vec2 direction) { return MoveDirection(direction, Speed()); }
};
