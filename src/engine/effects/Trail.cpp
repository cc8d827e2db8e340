/*
 * Draws a ribbon through the places where its object has lately been. Tick ages the points, drops
 * those past their time and adds one when the object has moved far enough. Render has TraceSpine
 * bring the points into the object's own space, then AddRung turns each spine point into two
 * vertices. The points are kept in world space, so the ribbon stays behind while the object moves
 * on.
 */
#include "engine/effects/Trail.h"

#include "engine/effects/OverLife.h"

namespace Engine {
namespace {

// Tick trims before it adds, so at most 256 points are kept. With the head that TraceSpine may
// add, that makes 514 vertices, which 16-bit indices can reach.
constexpr std::size_t MostPoints = 256;

} // namespace

void Trail::Describe(Schema<Trail>& schema) {
    schema.Extends<Animated>();
    schema.Field("sprite", &Trail::m_Sprite);
    schema.Field("lifetime", &Trail::m_Lifetime);
    schema.Field("width", &Trail::m_Width);
    schema.Field("spacing", &Trail::m_Spacing);
    schema.Required("widthOverLife", &Trail::m_WidthOverLife);
    schema.Required("colorOverLife", &Trail::m_ColorOverLife);
    schema.Operation("Clear", &Trail::Clear);
}

void Trail::Validate() const {
    if (m_Lifetime <= 0.0f || m_Spacing <= 0.0f) {
        Fail(R"("lifetime" and "spacing" must be above 0)");
    }
}

void Trail::Tick(float seconds) {
    for (Point& point : m_Points) {
        point.age += seconds;
    }
    // One point outlives its time, so that the tail can slide along the last stretch.
    while (m_Points.size() >= MostPoints || (m_Points.size() > 1 && m_Points[1].age >= m_Lifetime)) {
        m_Points.erase(m_Points.begin());
    }
    const Affine toWorld = PixelsToWorld();
    if (m_Points.size() == 1 && m_Points.front().age >= m_Lifetime) {
        m_Points.clear();
    }
    // Through the inverse the object itself is the origin, so this length is its distance from the
    // newest point.
    if (m_Points.empty() || Length(toWorld.Inverse().Point(m_Points.back().position)) >= m_Spacing) {
        m_Points.push_back({toWorld.origin});
    }
}

void Trail::TraceSpine() {
    const Affine fromWorld = PixelsToWorld().Inverse();
    m_Spine.clear();
    for (const Point& point : m_Points) {
        m_Spine.push_back({fromWorld.Point(point.position), point.age});
    }
    // The object may have moved on since the tick.
    if (!m_Spine.empty() && Length(m_Spine.back().position) > 0.5f) {
        m_Spine.emplace_back();
    }
    if (m_Spine.size() > 1 && m_Spine[0].age > m_Lifetime) {
        Point& tail = m_Spine[0];
        const Point& next = m_Spine[1];
        // Tick leaves the second point younger than the lifetime, so the divisor is above 0. With
        // a lifetime of 0.3, ages of 0.35 and 0.25 give 0.05 / 0.1, and the tail moves halfway to
        // the next point.
        tail = {Lerp(tail.position, next.position, (tail.age - m_Lifetime) / (tail.age - next.age)), m_Lifetime};
    }
}

void Trail::AddRung(std::size_t index) {
    const Point& point = m_Spine[index];
    const Vec2 before = m_Spine[index == 0 ? 0 : index - 1].position;
    const Vec2 after = m_Spine[std::min(index + 1, m_Spine.size() - 1)].position;
    const Vec2 along = Normalized(after - before);
    const float life = point.age / m_Lifetime;
    const Vec2 across = Vec2(-along.y, along.x) * m_Width * ValueOverLife(m_WidthOverLife, life);
    const Rgba color = Rgba::From(ValueOverLife(m_ColorOverLife, life));
    for (const float side : {0.0f, 1.0f}) {
        const Vec2 uv = m_Sprite ? m_Sprite->UvAt({1.0f - life, side}) : Vec2(0.0f);
        m_Vertices.push_back({point.position + across * (side - 0.5f), color, uv});
    }
    if (index > 0) {
        // Two triangles join this rung to the one before: for index 1 they are 0, 1, 2 and 2, 1,
        // 3.
        for (const std::size_t corner : {0, 1, 2, 2, 1, 3}) {
            m_Indices.push_back(static_cast<std::uint16_t>(2 * (index - 1) + corner));
        }
    }
}

void Trail::Render(DrawList& list, const Paint& paint) {
    TraceSpine();
    if (m_Spine.size() < 2) {
        return;
    }
    m_Vertices.clear();
    m_Indices.clear();
    for (std::size_t index = 0; index < m_Spine.size(); ++index) {
        AddRung(index);
    }
    list.AddTriangles(m_Sprite ? m_Sprite->texture : nullptr, m_Vertices, m_Indices, paint);
}

} // namespace Engine
