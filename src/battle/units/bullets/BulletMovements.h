#pragma once

#include "battle/units/bullets/Bullet2D.h"
#include "engine/tween/Tween.h"
#include "framework/stats/Stat.h"

/// A movement beside its bullet. Speeds are world units a second of game time.
class BulletMovement : public Engine::Component, public IBulletMovement {
protected:
    void OnValidate() const override { RequireComponent<Bullet2D>(); }
    void OnCreate() override { m_Bullet = RequireComponent<Bullet2D>(); }

    Engine::Ref<Bullet2D> m_Bullet;
};

/// A flight at an even speed, whose modifiers last for that flight.
class StraightMovement : public BulletMovement {
public:
    static void Describe(Engine::Schema<StraightMovement>& schema);

    void Move() override { m_Update = true; }
    void Reset() final;

    void AddSpeedModifier(std::shared_ptr<Core::StatModifier> mod) { m_SpeedStat.AddModifier(std::move(mod)); }
    void RemoveSpeedModifier(const Core::StatModifier& mod) { m_SpeedStat.RemoveModifier(mod); }

    /// The object of the bullet's owner, or else its own.
    Engine::Object& ModSource() const;

protected:
    explicit StraightMovement(float speed) : m_SpeedStat(speed) {}

    virtual Engine::Vec2 Direction() const = 0;

private:
    void OnFrame() final;

    Core::Stat m_SpeedStat;
    bool m_Update = false;
};

/// Along the bullet's x axis.
class MoveStraightForward final : public StraightMovement {
public:
    MoveStraightForward() : StraightMovement(1.0f) {}

private:
    Engine::Vec2 Direction() const override { return Engine::Normalized(GetObject().WorldTransform().x); }
};

/// At the middle of the owner's current target as the flight starts, where its collider is, or without one at the
/// bullet's target position.
class MoveStraightToTarget final : public StraightMovement {
public:
    static void Describe(Engine::Schema<MoveStraightToTarget>& schema);

    MoveStraightToTarget() : StraightMovement(0.0f) {}

    void Move() override;

private:
    Engine::Vec2 Direction() const override { return m_Dir; }
    Engine::Vec2 AimPoint() const;

    /// The bullet faces its aim, however far off the noise sends it.
    bool m_LookAt = false;
    float m_NoiseAngle = 0.0f;
    Engine::Vec2 m_Dir{0.0f};
};

/// An arc of one second, however far, onto where the bullet's target stood or onto its target position. The flight
/// ends there. A shot straight up or down has no arc, and lands in its first frame.
class MoveParabolicPosition final : public BulletMovement {
public:
    static void Describe(Engine::Schema<MoveParabolicPosition>& schema);

    void Move() override;
    void Reset() override;

    /// The horizontal one. Each flight sets its base.
    Core::Stat& Speed() { return m_Speed; }

private:
    void OnFrame() override;

    Engine::Vec2 NextPoint() const;
    void Arrive();

    /// Above the straight line, halfway.
    float m_ArcHeight = 1.0f;
    /// It has arrived when it is this near.
    float m_MinThreshold = 0.0f;
    Engine::Vec2 m_TargetOffset{0.0f};
    Engine::Calls<> m_OnReachTarget;
    /// Above 0, it arrives after this time at the latest, wherever it is.
    float m_DespawnTime = 0.0f;

    Core::Stat m_Speed;
    Engine::Vec2 m_StartPos{0.0f};
    Engine::Vec2 m_TargetPos{0.0f};
    bool m_Update = false;
    Engine::RoutineHandle m_DelayedArrival;
};

/// An eased glide onto the bullet's target position, where the flight ends.
class MoveToTargetPosition final : public BulletMovement {
public:
    static void Describe(Engine::Schema<MoveToTargetPosition>& schema);

    void Move() override;
    void Reset() override { m_Tween.Kill(); }

private:
    void OnValidate() const override;
    void OnDisable() override { Reset(); }

    void Arrive();

    /// Whether the speed counts, or the duration.
    bool m_IsSpeed = true;
    float m_Speed = 0.0f;
    float m_Duration = 0.0f;
    Engine::Ease m_Ease = Engine::Ease::Linear;
    float m_Delay = 0.0f;
    Engine::Calls<> m_OnComplete;
    Engine::Tween m_Tween;
};
