/*
 * Runs a tower while it is enabled: it keeps itself in the tower storage, sends allies out from a
 * spawnable cell and carries out what a drag asks for. The selection events reach all enabled
 * towers, and the one they name changes its state. A drop is offered to the tutorial first; if
 * that does not claim it, Drop chooses between moving, merging, swapping, selling and going back.
 * Cell and tower refer to each other, and Occupy and Vacate change both sides together.
 */
#include "battle/towers/Tower.h"

#include "battle/grid/Grid2D.h"
#include "battle/towers/TowerStates.h"
#include "battle/tutorial/TutorialManager.h"
#include "battle/units/factory/ActorFactory.h"
#include "battle/waves/BaseSpawner.h"
#include "framework/core/Constant.h"
#include "framework/core/GameCore.h"
#include "framework/events/BattleNoticeEvents.h"
#include "framework/events/CombatEvents.h"
#include "framework/events/TowerEvents.h"
#include "framework/random/Random.h"

#include <algorithm>

namespace {

/// How many columns to the right the tutorial has the player move a tower.
constexpr int TutorialMoveColumns = 2;

} // namespace

void Tower::Describe(Engine::Schema<Tower>& schema) {
    schema.Extends<Actor>();
    schema.Field("type", &Tower::m_Type);
    schema.Field("id", &Tower::m_Id);
    schema.Required("box2D", &Tower::m_Box2D);
    schema.Required("highlight", &Tower::m_Highlight);
    schema.Required("storageTower", &Tower::m_StorageTower);
    schema.Required("spawnPositionOffset", &Tower::m_SpawnPositionOffset);
    schema.Required("activeEnemies", &Tower::m_ActiveEnemies);
    schema.Required("activeAllies", &Tower::m_ActiveAllies);
    schema.Operation("OnSelectedHandler", &Tower::OnSelectedHandler);
    schema.Operation("OnDeselectedHandler", &Tower::OnDeselectedHandler);
    schema.Operation("OnDropSuccessHandler", &Tower::OnDropSuccessHandler);
    schema.Operation("OnDropFailureHandler", &Tower::OnDropFailureHandler);
}

void Tower::OnValidate() const {
    // A tower that is merged away misses the release, and only its reset turns the collider on again.
    if (m_Box2D.Get() != Collider().Get()) {
        Engine::Fail("a tower's box2D must be its collider too");
    }
}

// Its life

void Tower::Init(::ActorType actorType, const ActorInitArgs& param) {
    // Null when the variant holds the arguments of another kind of actor.
    const auto* args = std::get_if<TowerInitArgs>(&param);
    if (!args) {
        Engine::Fail("the tower {} needs TowerInitArgs", GetObject().Path());
    }
    m_Type = args->Type;
    m_Id = args->Id;
    Actor::Init(actorType, param);
    if (!HealthHud()) {
        Engine::Fail("the tower {} has no healthBar to show its level", GetObject().Path());
    }
    m_LevelHud = HealthHud()->RequireComponent<TowerHud>();
}

void Tower::Reset() {
    // One that was merged away while it was still being built has no state to go back to.
    const bool wasBeingBuilt = Fsm().IsCurrentState<Tower_Born_State>();
    Actor::Reset();
    // The state was read before the base's reset, which could have changed it.
    if (wasBeingBuilt) {
        Fsm().GetState<Tower_Born_State>()->Play();
    }
    // Flags from the last use would otherwise carry over into the next one.
    m_HasEnemyOnLand = false;
    m_IsDropInTutorialFailure = false;
}

void Tower::OnCreate() {
    Actor::OnCreate();
    m_Constrain = RequireComponent<TowerConstrainToGridNode>();
}

void Tower::OnEnable() {
    Actor::OnEnable();
    // Each registration here needs its match in OnDisable, so that a disabled tower is neither
    // listed nor called.
    m_StorageTower->Add(this);
    Core::EventMgr& events = GameCore::Event();
    events.Subscribe(this, &Tower::OnSelectedTower);
    events.Subscribe(this, &Tower::OnDeselectedTower);
    events.Subscribe(this, &Tower::OnActorBorn);
    events.Subscribe(this, &Tower::OnActorDie);
    events.Subscribe(this, &Tower::OnCollectAffix);
}

void Tower::OnDisable() {
    Actor::OnDisable();
    m_StorageTower->Remove(this);
    Core::EventMgr& events = GameCore::Event();
    events.Unsubscribe(this, &Tower::OnSelectedTower);
    events.Unsubscribe(this, &Tower::OnDeselectedTower);
    events.Unsubscribe(this, &Tower::OnActorBorn);
    events.Unsubscribe(this, &Tower::OnActorDie);
    events.Unsubscribe(this, &Tower::OnCollectAffix);
}

// Sending units

bool Tower::IsOnSpawnableNode() const {
    // After Vacate there is no cell, and the answer is no.
    const GridNodeBase* cell = m_Constrain->GridNode().Get();
    return cell && cell->Data().Spawnable;
}

void Tower::CheckHasEnemeyOnLand() {
    // No enemy walks the queue's row, and a tower there need not look at them all to know.
    const auto isOnLane = [this](const Engine::Ref<Actor>& enemy) { return enemy->NodeY() == Cell().Data().Y; };
    // The first test also guards Cell() in the second, which needs a cell. Just the row is
    // compared, so an enemy at any column of the lane counts.
    m_HasEnemyOnLand = IsOnSpawnableNode() && std::ranges::any_of(m_ActiveEnemies->Actors(), isOnLane);
}

void Tower::SpawnUnit() {
    if (!IsOnSpawnableNode()) {
        return;
    }
    const Node& node = Cell().Data();
    // One roll for the whole call: it makes either one unit or two, and both start from the same
    // cell.
    const int count = Core::Utility::Random::RandomBoolean(Stat().GetValue(StatKey::DoubleSpawnChance)) ? 2 : 1;
    for (int made = 0; made < count; ++made) {
        const Engine::Vec2 position = Position() + m_SpawnPositionOffset->Value();
        Actor& unit = Spawner()->ActorFactory().CreateAllyUnit(static_cast<int>(m_Type), m_Id, position);
        unit.Init(ActorType::Ally, UnitInitArgs{node.Id, node.X, node.Y});
        m_ActiveAllies->Add(unit);
    }
}

void Tower::OnActorDie(const ActorDieEventArgs& death) {
    CheckHasEnemeyOnLand();
    if (death.Actor && death.Actor->ActorType() == ActorType::Ally) {
        // Each enabled tower hears the death, not just the one that sent the unit. The first to
        // answer removes the entry, and the others then find nothing.
        m_ActiveAllies->Remove(death.Actor);
    }
}

// The finger

void Tower::OnSelectedHandler() {
    GameCore::Event().Fire(this, SelectedTowerEventArgs::Create(this));
}

void Tower::OnDeselectedHandler() {
    GameCore::Event().Fire(this, DeselectedTowerEventArgs::Create(this));
}

void Tower::OnSelectedTower(const SelectedTowerEventArgs& selected) {
    // All towers do this at the event that switches the field cells' colliders on, so the drag
    // meets cells and not the towers standing on them.
    m_Box2D->SetEnabled(false);
    if (selected.Tower.Get() == this) {
        Fsm().ChangeState<Tower_Selected_State>();
    }
}

void Tower::OnDeselectedTower(const DeselectedTowerEventArgs& deselected) {
    m_Box2D->SetEnabled(true);
    if (deselected.Tower.Get() == this) {
        Fsm().ChangeState<Tower_Idle_State>();
    }
    // The drop handler raises the flag and this event reports it, so the drop has to be handled
    // before the deselection is fired. By now the tower is back in its cell and idle.
    if (m_IsDropInTutorialFailure) {
        TutorialManager::Instance().OnDropTowerFailure();
    }
}

void Tower::OnDropSuccessHandler(Engine::Object& droppedObject) {
    // An object without a cell, such as the sell zone, gives null here, which the tutorial's steps
    // count as a failure.
    if (!DropInTutorial(droppedObject.GetComponent<GridNodeBase>())) {
        Drop(droppedObject);
    }
}

void Tower::OnDropFailureHandler() {
    if (!DropInTutorial(nullptr)) {
        ReturnToCell();
    }
}

GridNodeBase* Tower::TutorialDestination() const {
    const Node& own = Cell().Data();
    // From column 1 of row 2 this is column 3 of the same row.
    return Cell().Grid2D().GetNode(own.X + TutorialMoveColumns, own.Y);
}

// What a drop does

bool Tower::IsMergePartner(const Tower& other) const {
    // Since merging adds one to m_Id, the cap is the highest it can reach: with a cap of 5, two
    // towers at 4 can merge and two at 5 cannot.
    return m_Type == other.m_Type && m_Id == other.m_Id && m_Id < Constant::MAX_TOWER_LEVEL_MERGE;
}

void Tower::Drop(const Engine::Object& droppedObject) {
    if (auto* cell = droppedObject.GetComponent<GridNodeBase>()) {
        Tower* other = NeighbourOn(*cell);
        // No neighbour means an empty cell or the tower's own, so a tower let go over its own cell
        // is teleported back onto it.
        if (!other) {
            Teleport(*cell);
        } else if (IsMergePartner(*other)) {
            Merge(*other);
        } else {
            Swap(*other);
        }
    } else if (droppedObject.Name() == SellZoneName) {
        Sell();
    } else {
        ReturnToCell();
    }
}

void Tower::Teleport(GridNodeBase& gridNode) {
    // Has to come first, because Vacate frees whichever cell the tower holds at that moment. After
    // Occupy that would be the new one.
    Vacate();
    Occupy(gridNode);
    GameCore::Event().Fire(this, MoveTowerSuccessEventArgs::Create());
}

void Tower::Swap(Tower& droppedTower) {
    // Kept before the first Occupy changes what Cell() answers. With this tower on A and the other
    // on B, this one takes B and the other then gets A from here. Each cell's tower is simply
    // replaced, so neither is announced as available in between.
    GridNodeBase& origin = Cell();
    Occupy(droppedTower.Cell());
    droppedTower.Occupy(origin);
    GameCore::Event().Fire(this, MoveTowerSuccessEventArgs::Create());
}

void Tower::Merge(Tower& droppedTower) {
    // The data belongs to the cell, so the reference outlives the tower's link to it and can still
    // be read for the event.
    const Node& source = Vacate();
    Destroy();
    const Node& target = droppedTower.Vacate();
    droppedTower.Destroy();
    // No new tower is made here. The event carries what the result should be and both places: two
    // towers at 2 announce a 3, with the dragged one's cell as source and the other's as target.
    GameCore::Event().Fire(
        this, MergeTowerSuccessEventArgs::Create(m_Type, m_Id + 1, source.X, source.Y, target.X, target.Y));
}

void Tower::Sell() {
    const Node& node = Vacate();
    // Unlike Merge, this leaves the tower object itself alone and just announces the sale.
    GameCore::Event().Fire(this, SellTowerSuccessEventArgs::Create(m_Type, m_Id, node.X, node.Y));
}

// True means that the tutorial has dealt with the drop, whether it was the wanted one or not, and
// the caller must leave the tower alone. False means that neither step is current and the usual
// rules apply.
bool Tower::DropInTutorial(GridNodeBase* target) {
    // Cleared for each drop, so that a good one after a failed one is not reported as a failure.
    m_IsDropInTutorialFailure = false;
    TutorialManager& tutorial = TutorialManager::Instance();
    if (tutorial.IsAt(Tut1Step::Merge)) {
        if (Tower* other = target ? NeighbourOn(*target) : nullptr; other && IsMergePartner(*other)) {
            Merge(*other);
            tutorial.CheckMergeTowerSuccess();
        } else {
            OnDropInTutorialFailure();
        }
        return true;
    }
    if (tutorial.IsAt(Tut1Step::Move)) {
        // The one right place must also be empty, as no swap is offered in this step.
        if (target && target->Available() && target == TutorialDestination()) {
            Teleport(*target);
            tutorial.CheckDrop2NodeSuccess();
        } else {
            OnDropInTutorialFailure();
        }
        return true;
    }
    return false;
}

void Tower::OnDropInTutorialFailure() {
    ReturnToCell();
    m_IsDropInTutorialFailure = true;
}

Tower* Tower::NeighbourOn(const GridNodeBase& cell) const {
    // Comparing addresses leaves out the tower's own cell, where it would otherwise find itself.
    return cell.Filled() && &cell != &Cell() ? &cell.Tower()->RequireComponent<Tower>() : nullptr;
}

void Tower::Occupy(GridNodeBase& cell) {
    // The constraint is set before ReturnToCell, which takes the position from it.
    m_Constrain->SetNode(&cell);
    cell.SetTower(&GetObject());
    ReturnToCell();
}

const Node& Tower::Vacate() {
    // Held in a reference, because once the constraint is cleared the tower no longer leads to its
    // cell.
    GridNodeBase& cell = Cell();
    cell.SetTower(nullptr);
    m_Constrain->SetNode(nullptr);
    return cell.Data();
}

void Tower::ReturnToCell() {
    // Needs a cell, so it must not follow Vacate without an Occupy.
    GetObject().SetPosition(m_Constrain->NodeCoordinate());
}
