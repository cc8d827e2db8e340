#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Puts its object on a random point of an area around its parent, anew at every enable. On a unit's graphic it spreads
/// a crowd over the depth of the lane, while the units themselves stay on the line along which they see and strike.
class Scatter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Scatter>& schema);

private:
    void OnEnable() override;

    Engine::Rect m_Area;
};
