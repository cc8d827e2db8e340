#pragma once

#include "battle/shared/ActorSets.h"
#include "battle/units/skills/Skill.h"
#include "engine/scene/Layers.h"

/// Stands beside a skill, which it takes out of the random choice. In every frame in which the skill is ready and the
/// condition holds, it puts the unit into `Unit_Skill_State` and queues the skill.
class CastTrigger : public Engine::Component {
public:
    static void Describe(Engine::Schema<CastTrigger>& schema);

protected:
    virtual bool IsMet(const Actor& unit) const = 0;

    /// Whether one of them, dead or alive, is on the unit's lane and within the skill's casting range.
    bool IsAnyInRange(const ActorSet& actors) const;

private:
    void OnValidate() const final;
    void OnCreate() final;
    void OnEnable() final { m_UseCount = 0; }
    void OnFrame() final;

    Skill& FindSkill() const { return m_Skill ? *m_Skill : RequireComponent<Skill>(); }
    void Cast(Actor& unit);

    /// For each life; unlimited unless above 0.
    int m_LimitUse = 0;
    Engine::Calls<> m_OnCasting;
    Engine::Ref<Skill> m_Skill;
    bool m_InteruptOtherSkill = true;

    Engine::Ref<Actor> m_Actor;
    int m_UseCount = 0;
};

/// Something is straight ahead, at the height of the unit's middle.
class CastOnChargeThreshold final : public CastTrigger {
public:
    static void Describe(Engine::Schema<CastOnChargeThreshold>& schema);

private:
    bool IsMet(const Actor& unit) const override;

    Engine::LayerMask m_TargetLayerMask;
    /// How far it looks.
    float m_ChargeRage = 0.0f;
};

/// The unit's health is down to a fraction of its maximum.
class CastOnHealthThreshold : public CastTrigger {
public:
    static void Describe(Engine::Schema<CastOnHealthThreshold>& schema);

protected:
    bool IsMet(const Actor& unit) const override;

private:
    float m_HealthThreshold = 0.0f;
};

/// For an enemy: its health is that low, and the fence or an ally is in range.
class CastOnRangeAndHealthThreshold final : public CastOnHealthThreshold {
public:
    static void Describe(Engine::Schema<CastOnRangeAndHealthThreshold>& schema);

private:
    bool IsMet(const Actor& unit) const override {
        return CastOnHealthThreshold::IsMet(unit) && IsAnyInRange(*m_ActiveEnemy);
    }

    SOStorageActiveAllies* m_ActiveEnemy = nullptr;
};

/// For an ally: an enemy is in range.
class CastOnRangeThreshold final : public CastTrigger {
public:
    static void Describe(Engine::Schema<CastOnRangeThreshold>& schema);

private:
    bool IsMet(const Actor&) const override { return IsAnyInRange(*m_ActiveEnemy); }

    SOStorageActiveEnemies* m_ActiveEnemy = nullptr;
};
