#pragma once

#include "battle/units/actors/Actor.h"

/// A chapter's battlefield, with its bounds and anchors. Its object also carries the grid.
class Map final : public Actor {
public:
    static void Describe(Engine::Schema<Map>& schema) {
        schema.Extends<Actor>();
        schema.Field("mapBound", &Map::m_MapBound);
        schema.Field("battleBound", &Map::m_BattleBound);
        schema.Required("fenceTrans", &Map::m_FenceTrans);
        schema.Required("heroTrans", &Map::m_HeroTrans);
        schema.Required("ultimateTrans", &Map::m_UltimateTrans);
    }

    /// An `Error` when the actor is none, or is not a map.
    static Map& Of(const Engine::Ref<Actor>& actor) {
        Map* map = dynamic_cast<Map*>(actor.Get());
        if (!map) {
            Engine::Fail("the map reference does not hold a map");
        }
        return *map;
    }

    /// The whole picture. Barrages come in from beyond its right edge.
    const Core::Bound2D& MapBound() const { return m_MapBound; }

    /// Where the fighting is, and where barrages land.
    const Core::Bound2D& BattleBound() const { return m_BattleBound; }

    /// The fence's parent.
    Engine::Object& FenceTrans() const { return *m_FenceTrans; }

    /// Where the hero stands.
    Engine::Object& HeroTrans() const { return *m_HeroTrans; }

    /// Where the ultimate's missile comes from.
    Engine::Object& UltimateTrans() const { return *m_UltimateTrans; }

private:
    Core::Bound2D m_MapBound;
    Core::Bound2D m_BattleBound;
    Engine::Ref<Engine::Object> m_FenceTrans;
    Engine::Ref<Engine::Object> m_HeroTrans;
    Engine::Ref<Engine::Object> m_UltimateTrans;
};
