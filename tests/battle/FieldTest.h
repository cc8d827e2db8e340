#pragma once

#include "battle/ChapterTest.h"
#include "battle/units/factory/ActorFactory.h"
#include "engine/input/DragAndDrop.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

/// A battle on the game's own map and with its own towers, played by the finger. In the first chapter lanes 1 and 2 are
/// open.
class FieldTest : public ChapterTest {
protected:
    FieldTest() : ChapterTest(Field::Shipped) {}

    static GridNodeBase& Cell(int column, int row) { return *Mode().Grid2D().GetNode(column, row); }
    static Engine::Vec2 At(int column, int row) { return Cell(column, row).Data().Position(); }

    /// It has started by the time that this returns.
    Tower& Build(int type, int level, int column, int row) {
        Tower& tower = Mode().ActorFactory().CreateTowerById(Cell(column, row), type, level);
        Cell(column, row).SetTower(&tower.GetObject());
        Step();
        return tower;
    }

    // Each runs until the battle has heard of it.

    void Press(Engine::Vec2 point) {
        Engine::Pointer::Get().Down(ToWindow(point));
        Step(2);
    }

    void Release(Engine::Vec2 point) {
        Engine::Pointer::Get().Move(ToWindow(point));
        Engine::Pointer::Get().Up(ToWindow(point));
        Step(2);
    }

    void Drag(Engine::Vec2 from, Engine::Vec2 to) {
        Press(from);
        Release(to);
    }

    /// A zone that destroys what it is given, as the screen's does. Answers where it is.
    Engine::Vec2 AddSellZone() {
        Engine::Object& zone = Make(R"({"position": [0, -8], "BoxCollider": {}, "DropTarget": {}})");
        zone.SetName("sell_placement");
        zone.RequireComponent<Engine::DropTarget>().OnDropped().Add(
            {this, [](Engine::Object& tower) { tower.RequireComponent<Tower>().Destroy(); }});
        return zone.Position();
    }

private:
    static Engine::Vec2 ToWindow(Engine::Vec2 point) {
        return Engine::Screen::Get().ToWindow(Engine::Camera::MainView().WorldToScreen(point));
    }
};
