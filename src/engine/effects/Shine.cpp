/*
 * Sweeps a band of light across whatever another component on the same object draws. While
 * `m_Time` is set, `Tick` advances it and `Render` has `DrawSubject` record the subject into
 * `m_Subject`. The band is placed from the extent of the recorded vertices, and each triangle is
 * cut to it and added to the real list as light. Because the pieces keep the subject's texture
 * coordinates and opacity, the light follows its shape.
 */
#include "engine/effects/Shine.h"

#include "engine/core/Ease.h"

#include <algorithm>

namespace Engine {
namespace {

/// The subject is drawn into the middle of a screen that is never shown, and its triangles are taken from there.
constexpr float SheetSize = 8192.0f;

// Undoes the centring and turns y upwards again: (4196, 3996) on the sheet becomes (100, 100).
Vec2 FromSheet(Vec2 position) {
    return {position.x - SheetSize / 2.0f, SheetSize / 2.0f - position.y};
}

// A vertex in the picture's space, with the values that a cut has to carry along its edges.
struct Corner {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
    /// Across the band: -1 and 1 at its edges.
    float across = 0.0f;
    // The subject's own opacity at this corner, which scales the light.
    float alpha = 1.0f;
};

/// A triangle with up to two cuts.
struct Polygon {
    /// What lies where `across * side` is at least `limit`.
    Polygon Cut(float side, float limit) const {
        // Walks the edges once: a corner inside is kept, and an edge that changes sides adds its
        // crossing point. A cut adds at most one corner to a convex polygon, so a triangle has at
        // most five after two cuts.
        Polygon kept;
        for (std::size_t index = 0; index < count; ++index) {
            const Corner& from = corners[index];
            const Corner& to = corners[(index + 1) % count];
            const float fromInside = from.across * side - limit;
            const float toInside = to.across * side - limit;
            if (fromInside >= 0.0f) {
                kept.corners[kept.count++] = from;
            }
            if ((fromInside >= 0.0f) != (toInside >= 0.0f)) {
                // The two lie on different sides, so the divisor is never 0: from 0.5 inside to
                // 1.5 outside, `t` is 0.25.
                const float t = fromInside / (fromInside - toInside);
                // `across` takes the limit itself and is not interpolated, so a cut edge lies
                // exactly on the band's line.
                kept.corners[kept.count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                                              limit * side, Lerp(from.alpha, to.alpha, t)};
            }
        }
        return kept;
    }

    std::array<Corner, 6> corners;
    std::size_t count = 0;
};

// A straight strip across `direction`. `Across` gives the distance from its middle line in half
// widths: with a middle of 10 and a half width of 5, a reach of 15 gives 1.
struct Band {
    float Across(Vec2 position) const { return (Dot(position, direction) - middle) / halfWidth; }

    Vec2 direction{0.0f};
    float halfWidth = 0.0f;
    float middle = 0.0f;
};

/// The band begins just before the subject and ends just past it.
Band PlaceBand(std::span<const Vertex> subject, Vec2 direction, float width, float progress) {
    const auto reach = [direction](const Vertex& vertex) { return Dot(FromSheet(vertex.position), direction); };
    // Needs at least one vertex, which `Render` makes sure of.
    const auto [first, last] = std::ranges::minmax(subject, {}, reach);
    // For a subject that reaches from -50 to 50 and a width of 20, the middle runs from -60 to 60,
    // so the band only touches the subject at either end of the sweep.
    return {direction, width / 2.0f, Lerp(reach(first) - width / 2.0f, reach(last) + width / 2.0f, progress)};
}

void DrawLit(DrawList& list, const Texture* texture, const Polygon& polygon, const Paint& paint) {
    // Triangles around corner 0, which suits convex polygons: five corners make three triangles
    // and use the first nine indices.
    static constexpr std::array<std::uint16_t, 12> fan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
    if (polygon.count < 3) {
        return;
    }
    std::array<Vertex, 6> vertices;
    for (std::size_t index = 0; index < polygon.count; ++index) {
        const Corner& corner = polygon.corners[index];
        // Brightest on the middle line and fading to nothing at both edges.
        const Color light = Color::White().WithAlpha(corner.alpha * (1.0f - std::fabs(corner.across)));
        vertices[index] = {corner.position, Rgba::From(light), corner.uv};
    }
    list.AddTriangles(texture, std::span(vertices).first(polygon.count), std::span(fan).first(3 * (polygon.count - 2)),
                      paint);
}

void LightBatch(DrawList& list, const DrawList& subject, const DrawList::Batch& batch, const Band& band,
                const Paint& paint) {
    const Texture* texture = batch.texture ? batch.texture->Get() : nullptr;
    Polygon triangle;
    for (const int index : subject.Indices().subspan(batch.firstIndex, batch.indexCount)) {
        // The indices count from the batch's first vertex, not from the start of the list.
        const Vertex& vertex = subject.Vertices()[batch.firstVertex + index];
        const Vec2 position = FromSheet(vertex.position);
        triangle.corners[triangle.count++] = {position, vertex.uv, band.Across(position), vertex.color.a / 255.0f};
        if (triangle.count == 3) {
            // The halves are cut apart because the light peaks on the middle line, and
            // interpolation across a whole triangle would miss that peak. Side 1 keeps `across`
            // from 0 to 1, side -1 keeps it from -1 to 0.
            for (const float side : {-1.0f, 1.0f}) {
                DrawLit(list, texture, triangle.Cut(side, 0.0f).Cut(-side, -1.0f), paint);
            }
            triangle.count = 0;
        }
    }
}

/// The first enabled `T` on the shine's object that is no shine itself.
template <class T>
T* FindSubject(const Component& shine) {
    for (const std::unique_ptr<Component>& component : shine.GetObject().Components()) {
        T* subject = dynamic_cast<T*>(component.get());
        // Passing over shines keeps this one from finding itself, and two on one object from
        // drawing each other endlessly.
        if (subject && subject->IsActiveAndEnabled() && !dynamic_cast<Shine*>(subject)) {
            return subject;
        }
    }
    return nullptr;
}

} // namespace

void Shine::Describe(Schema<Shine>& schema) {
    schema.Extends<Animated>();
    schema.Field("duration", &Shine::m_Duration);
    schema.Field("width", &Shine::m_Width);
    schema.Field("direction", &Shine::m_Direction);
    schema.Field("playOnEnable", &Shine::m_PlayOnEnable);
    schema.Operation("Play", &Shine::Play);
    schema.Operation("Stop", &Shine::Stop);
}

void Shine::Validate() const {
    // Both end up as divisors: the duration in the progress, half the width in `Band::Across`.
    if (m_Duration <= 0.0f || m_Width <= 0.0f) {
        Fail(R"("duration" and "width" must be above 0)");
    }
}

void Shine::Appear() {
    if (m_PlayOnEnable) {
        Play();
    }
}

void Shine::Tick(float seconds) {
    if (m_Time) {
        *m_Time += seconds;
        if (*m_Time >= m_Duration) {
            Stop();
        }
    }
}

void Shine::Render(DrawList& list, const Paint& paint) {
    if (!m_Time) {
        return;
    }
    m_Subject.Reset(Vec2(SheetSize));
    // Puts the subject's origin in the middle of the sheet, which leaves room on all sides;
    // `FromSheet` takes the shift out again.
    m_Subject.PushTransform(Affine::From(Vec2(SheetSize / 2.0f)));
    DrawSubject(m_Subject);
    // An object without a subject, or one that drew nothing, gives no extent to place a band by.
    if (m_Subject.Vertices().empty()) {
        return;
    }
    const float progress = Eased(Ease::InOutSine, *m_Time / m_Duration);
    const Band band = PlaceBand(m_Subject.Vertices(), DirectionOf(m_Direction), m_Width, progress);
    for (const DrawList::Batch& batch : m_Subject.Batches()) {
        // Adding the luminance whitens; adding the colours themselves would only make them garish.
        LightBatch(list, m_Subject, batch, band, {.tint = paint.tint, .grey = true, .blend = Blend::Additive});
    }
}

void ShineRenderer::DrawSubject(DrawList& list) const {
    if (auto* subject = FindSubject<Renderer>(*this)) {
        // A renderer places itself in the world, so the inverse brings its triangles into the
        // picture's pixels, in which the band is measured.
        list.PushTransform(PixelsToWorld().Inverse());
        subject->Draw(list);
    }
}

void ShineGraphic::DrawSubject(DrawList& list) const {
    if (auto* subject = FindSubject<Graphic>(*this)) {
        // The subject shares the shine's widget and therefore its space, so no transform is
        // needed.
        subject->Draw(list, GetWidget().LocalRect(), subject->PaintWith({}));
    }
}

} // namespace Engine
