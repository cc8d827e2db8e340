#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
} // namespace Engine

/// One row of a card's detail: a number, and what the next level adds to it.
class AttributeActor final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AttributeActor>& schema);

    /// A `plus` of 0 is not shown.
    void Set(float value, float plus);

    /// Counts the number up by its gain.
    Engine::Routine Animate(float duration) const;

private:
    void Show(float value) const;

    Engine::Ref<Engine::Text> m_TxtValue;

    float m_Value = 0.0f;
    float m_Plus = 0.0f;
};
