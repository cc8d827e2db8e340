#pragma once

#include "battle/units/parts/IBrain.h"
#include "battle/units/parts/ICharacterStat.h"
#include "battle/units/parts/IDamageCalculator.h"
#include "battle/units/parts/IFsm.h"
#include "battle/units/parts/IGraphic.h"
#include "battle/units/parts/IHealth.h"
#include "battle/units/parts/IMovement.h"
#include "battle/units/parts/ISkillCaster.h"
#include "battle/units/parts/ITargetFinder.h"
#include "engine/core/Facility.h"
#include "framework/animation/adapters/NullAnimation.h"

// Stand-ins for the parts that an actor lacks, so that no caller has to ask. They ignore commands and answer false,
// zero or none.

class NullBrain final : public IBrain {
public:
    // The lock is kept only so that a caller reads back what it set; OnUpdate does nothing either
    // way.
    bool Lock() const override { return m_Lock; }
    void SetLock(bool locked) override { m_Lock = locked; }
    void OnUpdate() override {}

private:
    bool m_Lock = false;
};

/// Every stat reads 0, whatever default the caller gives.
class NullCharacterStat final : public ICharacterStat {
public:
    // Stays false after AddStat too, since that stores nothing. A stat that is added and then read
    // gives 0, not the numbers it was added with.
    bool HasStat(std::string_view) const override { return false; }
    bool HasModifier(std::string_view, const Core::StatModifier&) const override { return false; }
    void AddStat(std::string_view, float, float, float) override {}
    void SetBaseValue(std::string_view, float) override {}
    void SetMinValue(std::string_view, float) override {}
    void SetMaxValue(std::string_view, float) override {}
    // No listener is stored, so none is called, and RemoveListener needs no matching add.
    void AddListener(std::string_view, const Core::Stat::Listener&) override {}
    void RemoveListener(std::string_view, const Core::Stat::Listener&) override {}
    void AddModifier(std::string_view, const std::shared_ptr<Core::StatModifier>&, Core::ModifierSource) override {}
    void RemoveModifier(std::string_view, const Core::StatModifier&) override {}
    void RemoveModifiersFromSource(Core::ModifierSource) override {}
    void ClearModifiers() override {}
    float GetBaseValue(std::string_view, float) const override { return 0.0f; }
    float GetValue(std::string_view, float) const override { return 0.0f; }
    float GetLastValue(std::string_view, float) const override { return 0.0f; }
    // A caller that clamps to this pair gets 0 whatever it puts in: 25 held between 0 and 0 is 0.
    float GetMinConstraint(std::string_view) const override { return 0.0f; }
    float GetMaxConstraint(std::string_view) const override { return 0.0f; }
    std::span<const std::shared_ptr<Core::StatModifier>> GetModifiers(std::string_view) const override { return {}; }
};

/// Every blow fails.
class NullDamageCalculator final : public IDamageCalculator {
public:
    void SetImmuneDamageType(DamageType, bool) override {}
    void SetImmuneDamageMethod(MethodType, bool) override {}
    // The modifier comes by value and is let go on return, so nothing is left waiting for the next
    // CalculateDamage.
    void AddAttackerTemporaryModifier(std::string_view, std::shared_ptr<Core::StatModifier>) override {}
    void AddDefenderTemporaryModifier(std::string_view, std::shared_ptr<Core::StatModifier>) override {}
    HitResult CalculateDamage(Actor&, Actor&, const std::shared_ptr<DamageSource>&) override { return {}; }
};

// A state machine without states. The current, the previous and any requested state are null, so a
// caller has to test the pointer before using it, and no ChangeState succeeds.
class NullFsm final : public IFsm {
public:
    FsmState* CurrentState() const override { return nullptr; }
    FsmState* PreviousState() const override { return nullptr; }
    int FsmStateCount() const override { return 0; }
    FsmState* GetState(StateClass) const override { return nullptr; }
    bool ChangeState(StateClass) override { return false; }
    void BackToPreviousState() override {}
    void BackToDefaultState() override {}
    void OnUpdate() override {}
};

// Remembers nothing, so ClearFlashColor needs no flash before it.
class NullGraphic final : public IGraphic {
public:
    void SetActiveRenderer(bool) override {}
    void SetGraphicAlpha(float) override {}
    void SetFlashAmount(float) override {}
    void FlashColor(float, int) override {}
    void ClearFlashColor() override {}
};

/// It keeps what is written, but is never hurt or healed and tells nobody.
class NullHealth final : public IHealth {
public:
    // A real signal, because the caller must get a reference to subscribe to. No method here
    // raises it.
    ValueSignal& OnValueChanged() override { return m_OnValueChanged; }
    bool Initialized() const override { return m_Initialized; }
    void SetInitialized(bool initialized) override { m_Initialized = initialized; }
    float CurrentHealth() const override { return m_CurrentHealth; }
    // Stored as given, without the clamp to the maximum: 50 written while the maximum is 0 still
    // reads 50.
    void SetCurrentHealth(float value) override { m_CurrentHealth = value; }
    float MaxHealth() const override { return m_MaxHealth; }
    // Does not heal by the raise: going from 0 to 100 leaves the current health as it was.
    void SetMaxHealth(float value) override { m_MaxHealth = value; }
    float MinHealth() const override { return m_MinHealth; }
    void SetMinHealth(float value) override { m_MinHealth = value; }
    // A constant that does not follow the writes: with 50 of 100 stored it is still 0.
    float HealthPercentage() const override { return 0.0f; }
    bool Invincible() const override { return m_Invincible; }
    void SetInvincible(bool invincible) override { m_Invincible = invincible; }
    void Reset() override {}
    void Damage(float, DamageType) override {}
    void Healing(float) override {}
    // Leaves the stored health alone, so CurrentHealth need not read 0 afterwards.
    void Kill() override {}
    void SubscribeReceiveDamageEvent(const DamageListener&) override {}

private:
    ValueSignal m_OnValueChanged;
    bool m_Initialized = false;
    bool m_Invincible = false;
    float m_CurrentHealth = 0.0f;
    float m_MaxHealth = 0.0f;
    float m_MinHealth = 0.0f;
};

/// Always locked. It faces right, yet its sign is -1, so the actor's front point lies on its left.
class NullMovement final : public IMovement {
public:
    float Speed() const override { return 0.0f; }
    void SetSpeed(float) override {}
    // Fixed rather than stored: SetLockMovement(false) does not open it, in keeping with the moves
    // below, which are all refused.
    bool LockMovement() const override { return true; }
    void SetLockMovement(bool) override {}
    bool IsMoving() const override { return false; }
    void SetMoving(bool) override {}
    float DirectionSign() const override { return -1.0f; }
    Engine::Vec2 FacingDirection() const override { return {1.0f, 0.0f}; }
    Engine::Vec2 CurrentDirection() const override { return {0.0f, 0.0f}; }
    void SyncGraphicRotation(Engine::Vec2) override {}
    void FlipFacingDirection() override {}
    void LookAt(Engine::Vec2) override {}
    // The interface returns a reference, so the answer has to be an object that outlives the call.
    const Core::Bound2D& MovementBound() const override { return Core::Bound2D::zero; }
    bool UsingHorizontalBound() const override { return false; }
    void SetUsingHorizontalBound(bool) override {}
    bool UsingVerticalBound() const override { return false; }
    void SetUsingVerticalBound(bool) override {}
    // With all four edges false, ReachBound() of the interface is false too, so waiting for an
    // edge never ends here.
    bool ReachBoundLeft() const override { return false; }
    bool ReachBoundRight() const override { return false; }
    bool ReachBoundTop() const override { return false; }
    bool ReachBoundBottom() const override { return false; }
    Engine::Vec2 Bound(Engine::Vec2) const override { return {0.0f, 0.0f}; }
    void Bound() override {}
    void Teleport(Engine::Vec2) override {}
    // Declaring this overload hides the interface's MoveTo without a speed, and the next line does
    // the same for MoveDirection. Calls without a speed have to go through IMovement.
    bool MoveTo(Engine::Vec2, float) override { return false; }
    bool MoveDirection(Engine::Vec2, float) override { return false; }
};

// A caster without skills. It is never busy, so a caller that waits for it to be free goes
// straight on, and one that waits for a cast to begin waits in vain.
class NullSkillCaster final : public ISkillCaster {
public:
    bool IsLocked() const override { return m_IsLocked; }
    void SetLocked(bool locked) override { m_IsLocked = locked; }
    ISkill* CurrentSkill() const override { return nullptr; }
    Skills ActiveSkills() const override { return {}; }
    Skills AllSkills() const override { return {}; }
    bool HasWaitingSkills() const override { return false; }
    bool IsSkillQueued(int) const override { return false; }
    bool HasAvailableSkill() const override { return false; }
    bool IsBusy() const override { return false; }
    bool IsExecuting() const override { return false; }
    void OnUpdate() override {}
    // HasSkillId of the interface asks this method, so it is false for every id.
    ISkill* GetSkillById(int) const override { return nullptr; }
    bool AddSkill(ISkill&) override { return false; }
    bool RemoveSkill(ISkill&) override { return false; }
    void UpdateAvailableSkills() override {}
    bool CastSkillById(int) override { return false; }
    // Gives no sign that nothing was queued; only CastSkillById reports that.
    void ForceCastSkillById(int) override {}
    bool CastRandomAvailableSkill() override { return false; }
    void SetLockSkill(int, bool) override {}
    void InterruptCurrentSkill() override {}
    void InterruptAllSkills() override {}
    void ResetAllSkills() override {}

private:
    bool m_IsLocked = false;
};

// Has neither query nor target. ChangeQuery refuses without a warning, and the interface's
// ChangeQuery with a template argument ends up here too when called through ITargetFinder.
class NullTargetFinder final : public ITargetFinder {
public:
    ITargetQuery* CurrentQuery() const override { return nullptr; }
    Engine::Ref<Actor> CurrentTarget() const override { return nullptr; }
    bool IsUpdatingTarget() const override { return m_IsUpdatingTarget; }
    // The switch is kept, but OnUpdate does not look at it.
    void SetUpdatingTarget(bool updating) override { m_IsUpdatingTarget = updating; }
    void OnUpdate() override {}
    void UpdateTarget() override {}
    void ForceUpdateTarget() override {}
    void Clear() override {}
    bool ChangeQuery(QueryClass) override { return false; }

private:
    bool m_IsUpdatingTarget = false;
};

/// A finder whose template names no starting query adds this one to its object.
class NullTargetQuery final : public Engine::Component, public ITargetQuery {
public:
    // Keeps no hold on the finder, since GetTarget needs nothing from it.
    void Init(ITargetFinder&) override {}
    Engine::Ref<Actor> GetTarget() override { return nullptr; }
    void ForceUpdateTarget() override {}
    void OnUpdate() override {}
};

/// One stand-in of each kind serves all actors, so what is written through one actor is read back through another.
struct NullParts : Engine::Facility<NullParts> {
    NullCharacterStat stat;
    NullBrain brain;
    Core::NullAnimation animation;
    NullFsm fsm;
    NullMovement movement;
    NullTargetFinder targetFinder;
    NullSkillCaster skillCaster;
    NullDamageCalculator damageCalculator;
    NullHealth health;
    NullGraphic graphic;
};
