#pragma once

#include "battle/shared/ActorSets.h"
#include "battle/shared/SOStorageTower.h"
#include "battle/towers/TowerConstrainToGridNode.h"
#include "battle/towers/TowerHud.h"
#include "battle/units/actors/Actor.h"

struct ActorBornEventArgs;
struct ActorDieEventArgs;

/// The player's building on a cell. It sends units of its own type and level down its lane while an enemy is on it, and
/// is dragged about to be moved, swapped, merged or sold.
class Tower final : public Actor {
public:
    /// The name of the drop target that buys towers back.
    static constexpr std::string_view SellZoneName = "sell_placement";

    static void Describe(Engine::Schema<Tower>& schema);

    /// Takes `TowerInitArgs`.
    void Init(::ActorType actorType, const ActorInitArgs& param) override;
    void Reset() override;

    TowerType Type() const { return m_Type; }

    /// The level, from 0.
    int Id() const { return m_Id; }

    TowerConstrainToGridNode& Constrain() const { return *m_Constrain; }
    TowerHighlight& Highlight() const { return *m_Highlight; }

    /// The label of its latest life.
    TowerHud& LevelHud() const { return *m_LevelHud; }

    /// Same type and level, and a level is left to reach. It holds for the tower itself too.
    bool IsMergePartner(const Tower& other) const;

    // Sending units

    /// False in the queue.
    bool IsOnSpawnableNode() const;

    /// As of the last check. A move does not check, so the flag can be that of the old lane for a while.
    bool HasEnemyOnLand() const { return m_HasEnemyOnLand; }
    void CheckHasEnemeyOnLand();

    /// One unit, or with "DoubleSpawnChance" two; none from the queue.
    void SpawnUnit();

    // The finger

    void OnSelectedHandler();
    void OnDeselectedHandler();
    void OnDropSuccessHandler(Engine::Object& droppedObject);
    void OnDropFailureHandler();

    /// The cell to which the first tutorial has the player move it; null when the grid ends before that.
    GridNodeBase* TutorialDestination() const;

    // What a drop does

    /// Moves, merges or swaps on a cell, and returns to its own from anything else but the sell zone. There it only
    /// gives up its cell: the zone pays and destroys it.
    void Drop(const Engine::Object& droppedObject);

    /// To a cell that is empty, or its own.
    void Teleport(GridNodeBase& gridNode);
    void Swap(Tower& droppedTower);

    /// Both go back to their pools. The battle's host builds the result on the other's cell when it hears of it.
    void Merge(Tower& droppedTower);

private:
    void OnValidate() const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSelectedTower(const SelectedTowerEventArgs& selected);
    void OnDeselectedTower(const DeselectedTowerEventArgs& deselected);
    void OnActorBorn(const ActorBornEventArgs&) { CheckHasEnemeyOnLand(); }
    void OnActorDie(const ActorDieEventArgs& death);
    void OnCollectAffix(const CollectAffixSuccessEventArgs& collected) { ApplyAffix(collected); }

    /// True when a lesson of the first tutorial has dealt with the drop. `target` is null for anything but a cell.
    bool DropInTutorial(GridNodeBase* target);
    void OnDropInTutorialFailure();

    GridNodeBase& Cell() const { return *m_Constrain->GridNode(); }

    /// The other tower on that cell, or null.
    Tower* NeighbourOn(const GridNodeBase& cell) const;

    void Occupy(GridNodeBase& cell);

    /// Answers the cell that it has left.
    const Node& Vacate();
    void ReturnToCell();
    void Sell();

    TowerType m_Type = TowerType::None;
    int m_Id = 0;
    Engine::Ref<Engine::BoxCollider> m_Box2D;
    Engine::Ref<TowerHighlight> m_Highlight;
    SOStorageTower* m_StorageTower = nullptr;
    Engine::Variable<Engine::Vec2>* m_SpawnPositionOffset = nullptr;
    SOStorageActiveEnemies* m_ActiveEnemies = nullptr;
    SOStorageActiveAllies* m_ActiveAllies = nullptr;

    Engine::Ref<TowerConstrainToGridNode> m_Constrain;
    Engine::Ref<TowerHud> m_LevelHud;
    bool m_HasEnemyOnLand = false;
    bool m_IsDropInTutorialFailure = false;
};
