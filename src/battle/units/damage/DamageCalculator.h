#pragma once

#include "battle/units/damage/DamageDealer.h"
#include "battle/units/parts/IDamageCalculator.h"

#include <set>

/// Decides whether a blow on its owner counts, works out the amount, takes it from the health and announces the hit.
class DamageCalculator final : public Engine::Component, public IDamageCalculator {
public:
    /// The least that a physical or magic blow takes.
    static constexpr float MinDamage = 1.0f;

    /// Modifiers that wait to be laid on a stat set for one calculation, one for each stat.
    class TemporaryModifier final : public Engine::Tracked {
    public:
        /// The first one for a name stands.
        void AddModifier(std::string_view name, std::shared_ptr<Core::StatModifier> mod);
        void ApplyModifiers(ICharacterStat& statSet) const;

        /// Takes them off the set, and forgets them.
        void Clear(ICharacterStat& statSet);

    private:
        struct Entry {
            std::string name;
            std::shared_ptr<Core::StatModifier> modifier;
        };

        std::vector<Entry> m_TempDict;
    };

    DamageCalculator();

    bool IsImmuneDamageType(DamageType type) const { return m_ImmuneTypes.contains(type); }
    bool IsImmuneDamageMethod(MethodType method) const { return m_ImmuneMethods.contains(method); }
    void SetImmuneDamageType(DamageType type, bool immune) override;
    void SetImmuneDamageMethod(MethodType method, bool immune) override;

    void AddAttackerTemporaryModifier(std::string_view modName, std::shared_ptr<Core::StatModifier> mod) override;
    void AddDefenderTemporaryModifier(std::string_view modName, std::shared_ptr<Core::StatModifier> mod) override;

    HitResult CalculateDamage(Actor& defender, Actor& attacker, const std::shared_ptr<DamageSource>& source) override;

private:
    /// Starts without immunities.
    void OnInit(Actor& actor) override;

    float CalculateAmount(Actor& defender, Actor& attacker, const DamageSource& source);
    float CalculatePhysicalDamage(Actor& defender, Actor& attacker, const DamageSource& source);
    float CalculateMagicDamage(Actor& defender, Actor& attacker, const DamageSource& source);
    void ApplyTemporaryModifiers(Actor& defender, Actor& attacker) const;
    void Reflect(Actor& defender, Actor& attacker, float baseDamage);

    std::set<DamageType> m_ImmuneTypes;
    std::set<MethodType> m_ImmuneMethods;
    DamageDealer m_ReflectDamageDealer;
    TemporaryModifier m_AttackerTempMods;
    TemporaryModifier m_DefenderTempMods;
};
