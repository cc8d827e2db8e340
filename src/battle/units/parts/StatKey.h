#pragma once

#include <string_view>

/// The names of the stats, as the tables spell them.
namespace StatKey {

constexpr std::string_view Hp = "Hp";
constexpr std::string_view MaxHp = "MaxHp";
constexpr std::string_view Damage = "Damage";
constexpr std::string_view MovementSpeed = "MoveSpeed";
constexpr std::string_view AttackRange = "AttackRange";
constexpr std::string_view DoubleSpawnChance = "DoubleSpawnChance";

/// The share of `MaxHp` that the fence regains after each wave.
constexpr std::string_view HpRegen = "HpRegen";

/// The share of a physical blow that strikes the attacker back.
constexpr std::string_view ReflectDamageMul = "ReflectDmgPercentage";

/// A percentage on the damage of the hero's ultimate.
constexpr std::string_view SkillDamage = "SkillDamage";

/// For a unit a factor on its attack's animation; for the hero the seconds between two attacks.
constexpr std::string_view AttackSpeed = "AttackSpeed";

/// Paid to the player when the unit dies.
constexpr std::string_view CharacterWoodGain = "CharacterWoodGain";

/// Seconds between a tower's spawns, or between the hero's ultimates.
constexpr std::string_view CooldownModifier = "CdMod";

/// Names an ability that lowers prices; no actor has it.
constexpr std::string_view TowerCostReduction = "TowerCostReduction";

} // namespace StatKey
