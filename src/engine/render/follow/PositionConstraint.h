#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// While enabled, keeps its object at the weighted mean of its sources' positions: from the moment it is enabled, and
/// after each frame's updates. Destroyed sources do not count, and with none the object stays where it is.
class PositionConstraint final : public Component {
public:
    struct Source {
        static void Describe(Schema<Source>& schema);

        Ref<Object> object;
        float weight = 1.0f;
    };

    static void Describe(Schema<PositionConstraint>& schema);

    const std::vector<Source>& Sources() const { return m_Sources; }
    void AddSource(Object& object, float weight = 1.0f) { m_Sources.push_back({object, weight}); }
    void ClearSources() { m_Sources.clear(); }

    /// In world units.
    Vec2 Offset() const { return m_Offset; }
    void SetOffset(Vec2 offset) { m_Offset = offset; }

private:
    void OnEnable() override { Follow(); }
    void OnLateFrame() override { Follow(); }

    void Follow() const;

    std::vector<Source> m_Sources;
    Vec2 m_Offset{0.0f};
};

} // namespace Engine
