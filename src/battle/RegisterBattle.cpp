/*
 * Makes the battle's classes known to the registry, so that content can name them. `SetUpGame`
 * calls it once, before any scene is loaded. Skills are left to `RegisterSkillClasses`, and the
 * other groups are listed here by subject. A new battle class that content is to name needs its
 * place in one of these lists.
 */
#include "battle/RegisterBattle.h"

#include "battle/ChapterMode.h"
#include "battle/affixes/AffixCollector.h"
#include "battle/affixes/ChapterAffixFactory.h"
#include "battle/grid/AutoDequeueTower.h"
#include "battle/lanes/LockChapter.h"
#include "battle/lanes/LockLane.h"
#include "battle/pooling/PoolSpawner.h"
#include "battle/shared/ActorSets.h"
#include "battle/shared/ActorVariable.h"
#include "battle/shared/SOStorageTower.h"
#include "battle/towers/HighlightMergeTower.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerStates.h"
#include "battle/tutorial/TutorialManager.h"
#include "battle/units/actors/CharacterStat.h"
#include "battle/units/actors/Fence.h"
#include "battle/units/actors/FenceFlashColor.h"
#include "battle/units/actors/Hero.h"
#include "battle/units/actors/Map.h"
#include "battle/units/actors/Unit.h"
#include "battle/units/ai/AIConditions.h"
#include "battle/units/ai/Brain.h"
#include "battle/units/ai/BrainDecisionGroup.h"
#include "battle/units/damage/DamageCalculator.h"
#include "battle/units/damage/Health.h"
#include "battle/units/effects/AudioComponent.h"
#include "battle/units/effects/VfxSpawner.h"
#include "battle/units/hud/HealthBar.h"
#include "battle/units/movement/Movement.h"
#include "battle/units/skills/RegisterSkills.h"
#include "battle/units/states/Fsm.h"
#include "battle/units/states/HeroStates.h"
#include "battle/units/states/UnitStates.h"
#include "battle/units/targeting/AimTarget.h"
#include "battle/units/targeting/ClosestTargetQuery.h"
#include "battle/units/targeting/SingleRaycastTargetQuery.h"
#include "battle/units/targeting/TargetFinder.h"
#include "battle/waves/ChapterSpawner.h"
#include "engine/scene/Layers.h"
#include "engine/scene/schema/ClassRegistry.h"

void RegisterBattleClasses(Engine::ClassRegistry& registry) {
    // Shared state and pools
    registry.Add("ActorVariable", Engine::ClassOf<ActorVariable>());
    // Named by hand, because an instance of a template has no plain name of its own for content to
    // use.
    registry.Add("LayerMaskVariable", Engine::ClassOf<Engine::Variable<Engine::LayerMask>>());
    // Here only the types are given, so the names come from them: renaming such a class also
    // changes the name that content has to use.
    registry.Add<SOStorageActiveAllies, SOStorageActiveEnemies, SOStorageTower, PoolSpawner>();

    // Actors and their states
    registry.Add<Actor, Unit, Hero, Map, Fence, FenceNode, FenceFlashColor>();
    registry.Add<CharacterStat, Movement, SpineGraphic, Fsm>();
    // The underscores are part of the names that content uses for these states.
    registry.Add<Unit_Idle_State, Unit_Run_State, Unit_Attack_State, Unit_Skill_State, Unit_Dead_State>();
    registry.Add<Hero_Born_State, Hero_Idle_State, Hero_Attack_State>();

    // Damage, targeting, brains, effects and health bars
    registry.Add<Health, DamageCalculator, HealthHud, HealthBar>();
    registry.Add<TargetFinder, ClosestTargetQuery, SingleRaycastTargetQuery, AimTarget>();
    registry.Add<Brain, BrainDecisionGroup, AICompleteAnimation, AIDead, AIHasTarget, AIIsMoving>();
    registry.Add<AIIsRageHealthThreshold, AIIsRangeAttack, AIIsSkillBusy, AIIsSkillExecuting, AISkillAvailable>();
    registry.Add<AISkillCasting, AIReachMovementBound, AIReachMovementBoundLeft, AIReachMovementBoundRight>();
    // `ChapterMode` requires a `SOVfxEvent` for its merge effect and looks for an `AudioComponent`
    // on the grid when a boss falls.
    registry.Add<SOVfxData, SOVfxEvent, VfxSpawner, AudioComponent>();

    // Skills, their steps and bullets
    RegisterSkillClasses(registry);

    // The host, waves, abilities and the tutorial
    registry.Add<ChapterMode, ChapterSpawner, ChapterAffixFactory, AffixCollector, TutorialManager>();

    // Towers, the grid and lanes
    registry.Add<Tower, TowerConstrainToGridNode, TowerHighlight, TowerHud, HighlightMergeTower>();
    registry.Add<Tower_Born_State, Tower_Idle_State, Tower_Selected_State, Tower_Spawn_State>();
    // `ChapterMode` requires `Grid2D` on the map and reaches the cells through `GridNodeBase`.
    registry.Add<Grid2D, GridNodeBase, GridNode, AutoDequeueTower, LockChapter, LockLane>();
}
