#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"

#include <vector>

/// Gives controls an exit. One that is hidden is gone at once, for touches too, and a copy of its plate shrinks away
/// where it stood.
class Afterimages final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Afterimages>& schema);

private:
    void OnLateFrame() override;
    void Leave(const Engine::Image& plate);

    std::vector<Engine::Ref<Engine::Image>> m_Plates;
    Engine::Template<Engine::Image> m_Afterimage;

    /// Those that the last frame showed.
    std::vector<Engine::Ref<Engine::Image>> m_Shown;
};
