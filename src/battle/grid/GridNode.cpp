/*
 * Gives a cell its data and announces by event when a tower is put on it or taken off. A cell on
 * the field also sets up its own object in Init, and listens for the start and end of a drag to
 * switch its collider.
 */
#include "battle/grid/GridNode.h"

#include "battle/grid/Grid2D.h"
#include "framework/core/GameCore.h"
#include "framework/events/TowerEvents.h"

void GridNodeBase::Init(::Grid2D& grid, NodeType type, const Node& node) {
    m_Data = node;
    m_Grid2D = grid;
    m_Type = type;
}

void GridNodeBase::SetTower(Engine::Object* tower) {
    m_Tower = tower;
    if (tower) {
        GameCore::Event().Fire(this, GridNodeFilledEventArgs::Create());
    } else {
        GameCore::Event().Fire(this, GridNodeAvailableEventArgs::Create());
    }
}

void GridNode::Describe(Engine::Schema<GridNode>& schema) {
    schema.Required("box2D", &GridNode::m_Box2D);
    schema.Field("allyGraphic", &GridNode::m_AllyGraphic);
    schema.Field("space", &GridNode::m_Space);
}

void GridNode::Init(::Grid2D& grid, NodeType type, const Node& node) {
    GridNodeBase::Init(grid, type, node);
    GetObject().SetName(fmt::format("Node[{};{}]", node.X, node.Y));
    GetObject().SetPosition(node.Position());
    // With a space of 0.1 the cell gets 0.9 of its full size. Scaling from the stored size, not
    // the current one, keeps a second Init from shrinking it again.
    GetObject().SetLocalScale(m_FullScale * (1.0f - m_Space));
    m_Box2D->SetEnabled(false);
    if (m_AllyGraphic) {
        m_AllyGraphic->SetActive(type == NodeType::Ally);
    }
}

void GridNode::OnCreate() {
    // Must be read before Init first rescales the object.
    m_FullScale = GetObject().LocalScale();
}

void GridNode::OnStart() {
    GameCore::Event().Subscribe(this, &GridNode::OnSelectedTower);
    GameCore::Event().Subscribe(this, &GridNode::OnDeselectedTower);
}

void GridNode::OnDestroy() {
    GameCore::Event().Unsubscribe(this, &GridNode::OnSelectedTower);
    GameCore::Event().Unsubscribe(this, &GridNode::OnDeselectedTower);
}
