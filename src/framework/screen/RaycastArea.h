#pragma once

#include "engine/scene/Layers.h"
#include "engine/ui/Graphic.h"

namespace Core {

/// A rectangle that draws nothing and takes touches.
class RaycastArea final : public Engine::Graphic {
public:
    RaycastArea() { SetTakesTouches(true); }

    void Draw(Engine::DrawList&, const Engine::Rect&, const Engine::Paint&) override {}

private:
    void OnPlaced() override {
        Graphic::OnPlaced();
        GetObject().SetLayer(Engine::Layers::UI);
    }
};

} // namespace Core
