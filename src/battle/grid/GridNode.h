#pragma once

#include "battle/grid/Node.h"
#include "engine/physics/Collider.h"

class Grid2D;
struct DeselectedTowerEventArgs;
struct SelectedTowerEventArgs;

/// One cell of the grid, and the tower that stands on it.
class GridNodeBase : public Engine::Component {
public:
    virtual void Init(::Grid2D& grid, NodeType type, const Node& node);

    const Node& Data() const { return m_Data; }
    Node& Data() { return m_Data; }
    ::Grid2D& Grid2D() const { return *m_Grid2D; }
    NodeType Type() const { return m_Type; }

    /// The tower's object, or none.
    const Engine::Ref<Engine::Object>& Tower() const { return m_Tower; }
    bool Available() const { return !m_Tower; }
    bool Filled() const { return !Available(); }

    /// Null empties the cell. Every call announces the cell as filled or available, also one that changes nothing.
    void SetTower(Engine::Object* tower);

private:
    Node m_Data;
    Engine::Ref<::Grid2D> m_Grid2D;
    NodeType m_Type = NodeType::Ally;
    Engine::Ref<Engine::Object> m_Tower;
};

/// A cell on the field. Its collider is on only while a tower is being dragged.
class GridNode final : public GridNodeBase {
public:
    static void Describe(Engine::Schema<GridNode>& schema);

    /// Also names, places and sizes the object.
    void Init(::Grid2D& grid, NodeType type, const Node& node) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnSelectedTower(const SelectedTowerEventArgs&) { m_Box2D->SetEnabled(true); }
    void OnDeselectedTower(const DeselectedTowerEventArgs&) { m_Box2D->SetEnabled(false); }

    Engine::Ref<Engine::BoxCollider> m_Box2D;

    /// Shown on ally cells only, since enemy cells come from the same template. May be none.
    Engine::Ref<Engine::Object> m_AllyGraphic;

    /// The share of its size that it leaves as a gap.
    float m_Space = 0.0f;
    Engine::Vec2 m_FullScale{1.0f};
};
