#pragma once

#include "engine/effects/Hosts.h"

namespace Engine {

/// A ribbon along the way that its object has just come. It starts afresh whenever it is enabled.
class Trail : public Animated {
public:
    static void Describe(Schema<Trail>& schema);

    /// For after a jump, which would otherwise leave a streak.
    void Clear() { m_Points.clear(); }

protected:
    void Disappear() override { Clear(); }
    void Tick(float seconds) override;
    void Render(DrawList& list, const Paint& paint) override;
    void Validate() const override;

private:
    struct Point {
        Vec2 position{0.0f};
        float age = 0.0f;
    };

    void TraceSpine();
    void AddRung(std::size_t index);

    /// Stretched along the ribbon, its right edge at the head. Without one the ribbon is plain.
    const Sprite* m_Sprite = nullptr;
    float m_Lifetime = 0.3f;
    float m_Width = 20.0f;
    float m_Spacing = 8.0f;
    std::vector<float> m_WidthOverLife{1.0f, 0.0f};
    std::vector<Color> m_ColorOverLife{Color::White(), Color::White().WithAlpha(0.0f)};

    /// In the world, the oldest first.
    std::vector<Point> m_Points;

    // Kept for their memory.
    std::vector<Point> m_Spine;
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint16_t> m_Indices;
};

class TrailRenderer final : public InWorld<Trail> {};
class TrailGraphic final : public InInterface<Trail> {};

} // namespace Engine
