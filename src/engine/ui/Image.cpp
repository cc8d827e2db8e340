/*
 * Draws a sprite, or a plain fill without one, cut down to the fill amount. Draw first fits the
 * picture into the widget's rectangle. Round fills then become a fan of triangles, and straight
 * ones a flat fill, a nine-slice or a part of the sprite. The shape of a fill is worked out in
 * fractions of the picture, which serve for both positions and texture coordinates.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace Engine {
namespace {

/// Where a clock hand meets the edge of the unit square, `turns` after twelve.
Vec2 EdgePoint(float turns) {
    // Twelve o'clock is at 90 degrees, and clockwise lowers the angle. Dividing by the larger
    // component stretches the hand from the circle to the square: 0.125 turns point at 45 degrees
    // and reach the corner (1, 1).
    const Vec2 hand = DirectionOf(90.0f - 360.0f * turns);
    return 0.5f + 0.5f * hand / std::max(std::fabs(hand.x), std::fabs(hand.y));
}

} // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Graphic>();
    schema.Field("sprite", &Image::m_Sprite);
    schema.Field("keepAspect", &Image::m_KeepsAspect);
    schema.Field("sliced", &Image::m_IsSliced);
    schema.Field("borderScale", &Image::m_BorderScale);
    schema.Field("fill", &Image::m_FillDirection);
    schema.Field("fillAmount", &Image::m_FillAmount);
    schema.Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetNativeSize() {
    if (m_Sprite) {
        GetWidget().SetSize(m_Sprite->size);
    }
}

float Image::PreferredWidth() const {
    return m_Sprite ? m_Sprite->size.x : 0.0f;
}

float Image::PreferredHeight(float width) const {
    if (!m_Sprite) {
        return 0.0f;
    }
    // A sprite of 200 x 100 at a width of 50 asks for a height of 25.
    return m_KeepsAspect ? width * m_Sprite->size.y / m_Sprite->size.x : m_Sprite->size.y;
}

void Image::Draw(DrawList& list, const Rect& rect, const Paint& paint) {
    if (FillAmount() == 0.0f || rect.IsEmpty()) {
        return;
    }
    const Rect whole = PictureRect(rect);
    const bool isRound = m_FillDirection == FillDirection::Clockwise || m_FillDirection == FillDirection::Anticlockwise;
    if (isRound) {
        DrawSector(list, whole, paint);
        return;
    }
    const Rect part = FilledPart();
    const Rect filled{whole.At(part.min), whole.At(part.max)};
    if (!m_Sprite) {
        list.AddFill(filled, paint);
    } else if (m_IsSliced && !m_KeepsAspect && m_Sprite->HasBorder()) {
        // The whole sprite with its borders is fitted into the filled rectangle, so a bar keeps
        // its ends. The branch below cuts the picture off instead.
        list.AddNineSlice(*m_Sprite, RoundedOff(filled), paint, m_BorderScale);
    } else {
        list.AddSpritePart(*m_Sprite, whole, part, paint);
    }
}

Rect Image::PictureRect(const Rect& rect) const {
    if (!m_KeepsAspect || !m_Sprite) {
        return rect;
    }
    // A 200 x 100 sprite in a 100 x 100 rectangle has ratios 0.5 and 1, and so becomes 100 x 50.
    // The pivot shares out the 50 left over: at 0.5, 25 lie below.
    const Vec2 ratio = rect.Size() / m_Sprite->size;
    const Vec2 size = m_Sprite->size * std::min(ratio.x, ratio.y);
    return Rect::FromSize(rect.min + (rect.Size() - size) * GetWidget().Pivot(), size);
}

// The direction is the one in which the fill grows: Left at 0.25 covers x from 0.75 to 1.
Rect Image::FilledPart() const {
    const float amount = FillAmount();
    switch (m_FillDirection) {
    case FillDirection::Left: return {{1.0f - amount, 0.0f}, {1.0f, 1.0f}};
    case FillDirection::Up: return {{0.0f, 0.0f}, {1.0f, amount}};
    case FillDirection::Down: return {{0.0f, 1.0f - amount}, {1.0f, 1.0f}};
    default: return {{0.0f, 0.0f}, {amount, 1.0f}};
    }
}

// A fill too short for both its end borders gets thinner too, about its centre. With ends of 40
// and a length of 10, the thickness is multiplied by sqrt(0.25) = 0.5.
Rect Image::RoundedOff(const Rect& filled) const {
    const bool isUpright = m_FillDirection == FillDirection::Up || m_FillDirection == FillDirection::Down;
    const Engine::Sprite::Border& border = m_Sprite->border;
    const float ends = m_BorderScale * (isUpright ? border.bottom + border.top : border.left + border.right);
    Vec2 size = filled.Size();
    const float length = isUpright ? size.y : size.x;
    // A full image is never thinned, however small. Returning when the length reaches `ends` also
    // keeps a zero out of the division below.
    if (FillAmount() == 1.0f || length >= ends) {
        return filled;
    }
    (isUpright ? size.x : size.y) *= std::sqrt(length / ends);
    return Rect::FromCenter(filled.Center(), size);
}

void Image::DrawSector(DrawList& list, const Rect& rect, const Paint& paint) const {
    // A fan around the centre: twelve o'clock, the corners that the hand has passed, and the hand.
    static constexpr std::array<std::uint16_t, 15> Fan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    std::array<Vertex, 7> vertices;
    std::size_t count = 0;
    const auto add = [&](Vec2 fraction) {
        // The fan is built clockwise and mirrored here. Position and texture coordinate use the
        // same mirrored fraction, so the picture itself is not flipped.
        if (m_FillDirection == FillDirection::Anticlockwise) {
            fraction.x = 1.0f - fraction.x;
        }
        vertices[count++] = {.position = rect.At(fraction), .uv = m_Sprite ? m_Sprite->UvAt(fraction) : Vec2(0.0f)};
    };
    add(Vec2(0.5f));
    add(EdgePoint(0.0f));
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // Strictly less, because at exactly 0.125 the hand itself stands on the corner.
        if (corner < FillAmount()) {
            add(EdgePoint(corner));
        }
    }
    add(EdgePoint(FillAmount()));
    // A fan of n points has n - 2 triangles. At an amount of 0.5 two corners are passed, which
    // makes 5 points, 3 triangles and 9 indices; a full turn uses all 7 and 15.
    list.AddTriangles(m_Sprite ? m_Sprite->texture : nullptr, std::span(vertices).first(count),
                      std::span(Fan).first(3 * (count - 2)), paint);
}

} // namespace Engine
