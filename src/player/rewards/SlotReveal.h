#pragma once

#include "engine/scene/Template.h"

/// Presents the slots in its object's grid: the fewer the larger, in even rows, popping in one by one in real time.
class SlotReveal final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SlotReveal>& schema);

    /// Begins anew, with the children that are active now.
    void Play();

private:
    using Slots = std::vector<Engine::Ref<Engine::Object>>;

    void OnValidate() const override;

    void FitGrid(int count) const;
    Engine::Routine Reveal(Slots slots);

    /// The side of a slot in a row of one, of two, and so on up to the longest row.
    std::vector<float> m_CellSizes;
    /// Seconds before the first slot, and between two.
    float m_Delay = 0.25f;
    float m_Interval = 0.1f;
    /// Cloned into each slot as it appears.
    Engine::Template<> m_Effect;

    Engine::RoutineHandle m_Revealing;
};
