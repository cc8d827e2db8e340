#pragma once

#include "framework/types/ChestType.h"
#include "framework/types/Rarity.h"

#include <map>
#include <string_view>

namespace Constant {

/// The grid's cell list holds the main cells first and the queue cells after them.
constexpr int MAX_AVAILABLE_TOWER = 20;
constexpr int MAX_QUEUE_TOWER = 6;
constexpr int MAX_TOWER = MAX_AVAILABLE_TOWER + MAX_QUEUE_TOWER;

/// Two equal towers merge only below this level, so it is the highest.
constexpr int MAX_TOWER_LEVEL_MERGE = 4;

constexpr int MAX_CHAPTER_NUMBER = 3;

/// The experience that each level of a battle takes.
constexpr int EXP_PER_LEVEL = 100;

constexpr std::string_view SCENE_MAIN = "Main";
constexpr std::string_view SCENE_GAME = "Game";

/// The save lists completed tutorials by these numbers.
enum class Tut { Tut1 = 1, Tut2 = 2 };
BOOST_DESCRIBE_ENUM(Tut, Tut1, Tut2)

/// The chapters whose announcement has an animation of its own, which is named like the member.
enum class ULTower { born_Shield = 1, born_Mage = 2 };
BOOST_DESCRIBE_ENUM(ULTower, born_Shield, born_Mage)

extern const std::map<Rarity, std::string_view> RarityToHexColor;

/// By the currency's name. Only gems and gold have a colour.
extern const std::map<std::string_view, std::string_view> MoneyToHexColor;

/// The chest's animation that reveals a card.
extern const std::map<Rarity, std::string_view> RarityToAnimChest;

extern const std::map<ChestType, std::string_view> ChestToSkin;

} // namespace Constant
